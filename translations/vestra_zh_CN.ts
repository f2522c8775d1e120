<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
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
        <translation>(已修改)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>对象(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>导出(&amp;E)</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>参考线</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>顺序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rotate/Flip</source>
        <translation>旋转/翻转(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>对齐(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Distribute</source>
        <translation>分布(&amp;D)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Quick Access Toolbar</source>
        <translation>快速访问工具栏</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>编辑器(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Recovery &amp;Copies...</source>
        <translation>恢复副本(&amp;C)...</translation>
    </message>
    <message>
        <source>Import &amp;SVG...</source>
        <translation>导入 &amp;SVG...</translation>
    </message>
    <message>
        <source>Import &amp;PDF...</source>
        <translation>导入 &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>导出 &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;SVG...</source>
        <translation>导出 &amp;SVG...</translation>
    </message>
    <message>
        <source>Export RIP &amp;Package...</source>
        <translation>导出 RIP 包(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;TIFF/PNG...</source>
        <translation>导出 &amp;TIFF/PNG...</translation>
    </message>
    <message>
        <source>Export Separation &amp;Proofs...</source>
        <translation>导出分色校样(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;White Plate Proof...</source>
        <translation>导出白版校样(&amp;W)...</translation>
    </message>
    <message>
        <source>Export &amp;CMYK Plate Proofs...</source>
        <translation>导出 &amp;CMYK 版校样...</translation>
    </message>
    <message>
        <source>Export &amp;EPL...</source>
        <translation>导出 &amp;EPL...</translation>
    </message>
    <message>
        <source>Export &amp;ZPL...</source>
        <translation>导出 &amp;ZPL...</translation>
    </message>
    <message>
        <source>Export &amp;TSPL...</source>
        <translation>导出 &amp;TSPL...</translation>
    </message>
    <message>
        <source>Export &amp;CPCL...</source>
        <translation>导出 &amp;CPCL...</translation>
    </message>
    <message>
        <source>Export &amp;SBPL...</source>
        <translation>导出 &amp;SBPL...</translation>
    </message>
    <message>
        <source>Export &amp;Cut Contour...</source>
        <translation>导出切割轮廓(&amp;C)...</translation>
    </message>
    <message>
        <source>Print via macOS/CUPS &amp;Backend...</source>
        <translation>通过 macOS/CUPS 后端打印(&amp;B)...</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>属性(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合并(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Variables</source>
        <translation>变量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Product Template &amp;Designer...</source>
        <translation>产品模板设计器(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>再制(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Un-select All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>快速访问</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>编辑器</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Prepress Zones</source>
        <translation>印前区域</translation>
    </message>
    <message>
        <source>Configure Prepress Zones...</source>
        <translation>配置印前区域...</translation>
    </message>
    <message>
        <source>Soft Proof Preview</source>
        <translation>软打样预览</translation>
    </message>
    <message>
        <source>Configure Soft Proof...</source>
        <translation>配置软打样...</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>对齐到网格</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>对齐到参考线</translation>
    </message>
    <message>
        <source>Snap to Objects</source>
        <translation>对齐到对象</translation>
    </message>
    <message>
        <source>Object Tools Panel</source>
        <translation>对象工具面板</translation>
    </message>
    <message>
        <source>Canvas Focus Mode</source>
        <translation>画布专注模式</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;1 to 1</source>
        <translation>原始大小(&amp;1)</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit</source>
        <translation>适合窗口(&amp;F)</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>添加垂直参考线</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>添加水平参考线</translation>
    </message>
    <message>
        <source>Clear Guides</source>
        <translation>清除参考线</translation>
    </message>
    <message>
        <source>Select Mode</source>
        <translation>选择模式</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Move Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Move Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>隐藏所选</translation>
    </message>
    <message>
        <source>Show Selection</source>
        <translation>显示所选</translation>
    </message>
    <message>
        <source>Hide Group</source>
        <translation>隐藏组</translation>
    </message>
    <message>
        <source>Show Group</source>
        <translation>显示组</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名组</translation>
    </message>
    <message>
        <source>Reset Group Name</source>
        <translation>重置组名</translation>
    </message>
    <message>
        <source>Hide Unselected</source>
        <translation>隐藏未选对象</translation>
    </message>
    <message>
        <source>Show All Objects</source>
        <translation>显示所有对象</translation>
    </message>
    <message>
        <source>Lock Unselected</source>
        <translation>锁定未选对象</translation>
    </message>
    <message>
        <source>Unlock All Objects</source>
        <translation>解锁所有对象</translation>
    </message>
    <message>
        <source>Group Selection</source>
        <translation>编组所选</translation>
    </message>
    <message>
        <source>Ungroup Selection</source>
        <translation>取消编组</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>选择组</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>锁定所选</translation>
    </message>
    <message>
        <source>Lock Group</source>
        <translation>锁定组</translation>
    </message>
    <message>
        <source>Unlock Group</source>
        <translation>解锁组</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>水平分布</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>垂直分布</translation>
    </message>
    <message>
        <source>Equal Horizontal Gaps</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>Equal Vertical Gaps</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>Center Horizontally</source>
        <translation>在标签中水平居中</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>在标签中垂直居中</translation>
    </message>
    <message>
        <source>Center Both</source>
        <translation>在标签中居中</translation>
    </message>
    <message>
        <source>Printer &amp;Calibration...</source>
        <translation>打印机校准(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Separations Preview...</source>
        <translation>分色预览(&amp;S)...</translation>
    </message>
    <message>
        <source>Prepress &amp;Validation...</source>
        <translation>印前校验(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Color/RIP Audit...</source>
        <translation>颜色/RIP 审核(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Ink Coverage Audit...</source>
        <translation>墨量覆盖审核(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Barcode Validation...</source>
        <translation>条码校验(&amp;B)...</translation>
    </message>
    <message>
        <source>Barcode &amp;Assistant...</source>
        <translation>条码助手(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Automation...</source>
        <translation>自动化(&amp;A)...</translation>
    </message>
    <message>
        <source>Production &amp;Queue Audit...</source>
        <translation>生产队列审核(&amp;Q)...</translation>
    </message>
    <message>
        <source>Media &amp;Inventory...</source>
        <translation>介质库存(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;E-commerce Connectors...</source>
        <translation>电商连接器(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Proof Approval...</source>
        <translation>校样审批(&amp;P)...</translation>
    </message>
    <message>
        <source>Users &amp;&amp; &amp;Roles...</source>
        <translation>用户和角色(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Hotfolder Manager...</source>
        <translation>热文件夹管理器(&amp;H)...</translation>
    </message>
    <message>
        <source>Production &amp;Job Ticket...</source>
        <translation>生产作业单(&amp;J)...</translation>
    </message>
    <message>
        <source>Project &amp;Version Snapshot...</source>
        <translation>项目版本快照(&amp;V)...</translation>
    </message>
    <message>
        <source>Template &amp;&amp; Asset &amp;Library...</source>
        <translation>模板与素材库(&amp;L)...</translation>
    </message>
    <message>
        <source>Short &amp;Run Assistant...</source>
        <translation>短版助手(&amp;R)...</translation>
    </message>
    <message>
        <source>Plugin &amp;Manager...</source>
        <translation>插件管理器(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>用户手册(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Report Bug...</source>
        <translation>报告错误(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Quillmark - Open Project</source>
        <translation>Quillmark - 打开项目</translation>
    </message>
    <message>
        <source>Quillmark - Save Project As</source>
        <translation>Quillmark - 项目另存为</translation>
    </message>
    <message>
        <source>Quillmark files (*.orvo);;All files (*)</source>
        <translation>Quillmark 文件 (*.orvo);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save Label As</source>
        <translation>标签另存为</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>是否替换？</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>保存项目？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>如果不保存，您的更改将会丢失。</translation>
    </message>
    <message>
        <source>Unable to save &quot;%1&quot;.</source>
        <translation>无法保存“%1”。</translation>
    </message>
    <message>
        <source>Unable to open &quot;</source>
        <translation>无法打开“</translation>
    </message>
    <message>
        <source>&quot;.</source>
        <translation>”。</translation>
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
        <translation>欢迎使用 Quillmark。开始吧：</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Create a new blank label project</source>
        <translation>创建新的空白标签项目</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Open an existing label project</source>
        <translation>打开现有标签项目</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Open a recent label project</source>
        <translation>打开最近的标签项目</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Quillmark - Preferences</source>
        <translation>Quillmark - 首选项</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Select locale specific behavior.</source>
        <translation>选择与区域相关的行为。</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Restart Quillmark to apply language changes.</source>
        <translation>重新启动 Quillmark 以应用语言更改。</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Picas</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>Configure grid behavior.</source>
        <translation>配置网格行为。</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Top left corner</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>细分</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>SelectProductDialog</name>
    <message>
        <source>Quillmark - Select Product</source>
        <translation>Quillmark - 选择产品</translation>
    </message>
    <message>
        <source>Search entire product database.</source>
        <translation>搜索整个产品数据库。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Filter by paper size</source>
        <translation>按纸张尺寸筛选</translation>
    </message>
    <message>
        <source>ISO sizes</source>
        <translation>ISO 尺寸</translation>
    </message>
    <message>
        <source>US sizes</source>
        <translation>美国尺寸</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Filter by category</source>
        <translation>按类别筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>所选</translation>
    </message>
    <message>
        <source>Search all</source>
        <translation>全部搜索</translation>
    </message>
    <message>
        <source>Select from recently used products.</source>
        <translation>从最近使用的产品中选择。</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Part #:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>页面尺寸：</translation>
    </message>
    <message>
        <source>Label size:</source>
        <translation>标签尺寸：</translation>
    </message>
    <message>
        <source>Layout:</source>
        <translation>布局：</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>网格视图</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillmark</source>
        <translation>关于 Quillmark</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>A professional label design and print preparation application.</source>
        <translation>专业的标签设计与印前准备应用程序。</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>许可证(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>vestra::SelectProductDialog</name>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Grid View</source>
        <translation>网格视图</translation>
    </message>
</context>
</TS>
