<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <location filename="../designer/services/OutputChecks.cpp" line="+100"/>
        <source>The file holds the first sheet only: %n record(s) are not in it.</source>
        <translation>
            <numerusform>The file holds the first sheet only: %n record is not in it.</numerusform>
            <numerusform>The file holds the first sheet only: %n records are not in it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The file holds the first sheet only: %n label(s) are not in it.</source>
        <translation>
            <numerusform>The file holds the first sheet only: %n label is not in it.</numerusform>
            <numerusform>The file holds the first sheet only: %n labels are not in it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectVersionSnapshot</name>
    <message numerus="yes">
        <location filename="../designer/library/ProjectSnapshot.cpp" line="+212"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n spot color(s)</source>
        <translation>
            <numerusform>%n spot color</numerusform>
            <numerusform>%n spot colors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/library/ProjectSnapshotDialog.cpp" line="+324"/>
        <source>History folder: %1
%n snapshot(s)</source>
        <translation>
            <numerusform>History folder: %1
%n snapshot</numerusform>
            <numerusform>History folder: %1
%n snapshots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TemplateAssetLibrary</name>
    <message numerus="yes">
        <location filename="../designer/library/LibraryExports.cpp" line="+136"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n issue(s)</source>
        <translation>
            <numerusform>%n issue</numerusform>
            <numerusform>%n issues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/library/LibraryLogic.cpp" line="+455"/>
        <source>max %n label(s)</source>
        <translation>
            <numerusform>max %n label</numerusform>
            <numerusform>max %n labels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::EcommerceConnectorsDialog</name>
    <message numerus="yes">
        <location filename="../designer/proofs-orders/EcommerceConnectorsDialog.cpp" line="+236"/>
        <source>%n e-commerce order file(s). Select an order to inspect or route it.</source>
        <translation>
            <numerusform>%n e-commerce order file. Select an order to inspect or route it.</numerusform>
            <numerusform>%n e-commerce order files. Select an order to inspect or route it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::MainWindow</name>
    <message numerus="yes">
        <location filename="../designer/shell/MainWindowFile.cpp" line="+154"/>
        <source>%n autosaved recovery copy/copies are available.</source>
        <translation>
            <numerusform>%n autosaved recovery copy is available.</numerusform>
            <numerusform>%n autosaved recovery copies are available.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/frontends/ValidationReportDialog.cpp" line="+93"/>
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n info item(s)</source>
        <translation>
            <numerusform>%n info item</numerusform>
            <numerusform>%n info items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/HotfolderManagerDialog.cpp" line="+236"/>
        <source>%n folder(s) created. Could not create:
%1</source>
        <translation>
            <numerusform>%n folder created. Could not create:
%1</numerusform>
            <numerusform>%n folders created. Could not create:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n missing folder(s) created.</source>
        <translation>
            <numerusform>%n missing folder created.</numerusform>
            <numerusform>%n missing folders created.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/HotfolderStatus.cpp" line="+179"/>
        <source>%n empty path(s)</source>
        <translation>
            <numerusform>%n empty path</numerusform>
            <numerusform>%n empty paths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n missing folder(s)</source>
        <translation>
            <numerusform>%n missing folder</numerusform>
            <numerusform>%n missing folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/InventoryTables.cpp" line="+161"/>
        <source>%n media</source>
        <translation>
            <numerusform>%n media</numerusform>
            <numerusform>%n media</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n roll(s)</source>
        <translation>
            <numerusform>%n roll</numerusform>
            <numerusform>%n rolls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n stock movement file(s)</source>
        <translation>
            <numerusform>%n stock movement file</numerusform>
            <numerusform>%n stock movement files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n alert(s)</source>
        <translation>
            <numerusform>%n alert</numerusform>
            <numerusform>%n alerts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n low-stock roll(s)</source>
        <translation>
            <numerusform>%n low-stock roll</numerusform>
            <numerusform>%n low-stock rolls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/ProductionData.cpp" line="+408"/>
        <source>%n CSV record(s) detected. %1, %2 separated. Queue Render Job will only include the selected range.</source>
        <translation>
            <numerusform>%n CSV record detected. %1, %2 separated. Queue Render Job will only include the selected range.</numerusform>
            <numerusform>%n CSV records detected. %1, %2 separated. Queue Render Job will only include the selected range.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <location line="+26"/>
        <source>%n column(s)</source>
        <translation>
            <numerusform>%n column</numerusform>
            <numerusform>%n columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-17"/>
        <source>%n JSON record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted fields, e.g. &quot;4 fields&quot;.</extracomment>
        <translation>
            <numerusform>%n JSON record detected. %1. Queue Render Job will only include the selected range.</numerusform>
            <numerusform>%n JSON records detected. %1. Queue Render Job will only include the selected range.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%n Excel record(s) detected. %1. Queue Render Job will only include the selected range.</source>
        <extracomment>%1 is the counted columns, e.g. &quot;4 columns&quot;.</extracomment>
        <translation>
            <numerusform>%n Excel record detected. %1. Queue Render Job will only include the selected range.</numerusform>
            <numerusform>%n Excel records detected. %1. Queue Render Job will only include the selected range.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/ProductionPrinterMedia.cpp" line="+106"/>
        <source>%n external profile(s) loaded from %1</source>
        <translation>
            <numerusform>%n external profile loaded from %1</numerusform>
            <numerusform>%n external profiles loaded from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../designer/production/ProductionTicketDialog.cpp" line="+129"/>
        <location filename="../designer/production/ShortRunAssistant.cpp" line="+112"/>
        <source>%n label(s)</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::MergeView</name>
    <message numerus="yes">
        <location filename="../designer/views/MergePageText.cpp" line="+44"/>
        <location line="+51"/>
        <source>%n field(s)</source>
        <translation>
            <numerusform>%n field</numerusform>
            <numerusform>%n fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>%n record(s)</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%1 of %n field(s) shown for %2.</source>
        <extracomment>%1 is the number of fields shown, %2 the counted records, e.g. &quot;12 records&quot;.</extracomment>
        <translation>
            <numerusform>%1 of %n field shown for %2.</numerusform>
            <numerusform>%1 of %n fields shown for %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::ObjectList</name>
    <message numerus="yes">
        <location filename="../designer/services/ObjectListEntries.cpp" line="+286"/>
        <source>%n object(s) in this group</source>
        <translation>
            <numerusform>%n object in this group</numerusform>
            <numerusform>%n objects in this group</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%n shown</source>
        <translation>
            <numerusform>%n shown</numerusform>
            <numerusform>%n shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n white</source>
        <translation>
            <numerusform>%n white</numerusform>
            <numerusform>%n white</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> / %n group(s) shown</source>
        <translation>
            <numerusform> / %n group shown</numerusform>
            <numerusform> / %n groups shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source> / %n hidden</source>
        <translation>
            <numerusform> / %n hidden</numerusform>
            <numerusform> / %n hidden</numerusform>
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
            <numerusform> / %n selected hidden</numerusform>
            <numerusform> / %n selected hidden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::PrintView</name>
    <message numerus="yes">
        <location filename="../designer/views/PrintPageLogic.cpp" line="+52"/>
        <source>(Will print a total of %n item(s) on %1.)</source>
        <extracomment>%1 is the counted pages, e.g. &quot;2 pages&quot;.</extracomment>
        <translation>
            <numerusform>(Will print a total of %n item on %1.)</numerusform>
            <numerusform>(Will print a total of %n items on %1.)</numerusform>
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
</context>
<context>
    <name>vestra::ProofApprovalDialog</name>
    <message numerus="yes">
        <location filename="../designer/proofs-orders/ProofApprovalDialog.cpp" line="+211"/>
        <source>%n proof file(s). Select a proof to inspect, send, approve or reject it.</source>
        <translation>
            <numerusform>%n proof file. Select a proof to inspect, send, approve or reject it.</numerusform>
            <numerusform>%n proof files. Select a proof to inspect, send, approve or reject it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vestra::SeparationPreviewDialog</name>
    <message numerus="yes">
        <location filename="../designer/frontends/SeparationPreviewDialog.cpp" line="+123"/>
        <source>%n separation(s), preview rasterized at %1 dpi.</source>
        <translation>
            <numerusform>%n separation, preview rasterized at %1 dpi.</numerusform>
            <numerusform>%n separations, preview rasterized at %1 dpi.</numerusform>
        </translation>
    </message>
</context>
</TS>
