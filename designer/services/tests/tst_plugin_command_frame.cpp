// The plugin command frame: folders, logger and loaders over the built plugins.

#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace vestra;

class TestPluginCommandFrame : public QObject
{
    Q_OBJECT

private slots:
    // The program's parent folder supplies two candidates and the user folder a third, in that
    // order. The root folder has no parent, so only the user folder is left. With the user folder
    // at "@/app", its plugins folder is already in the list and isn't repeated. An empty user
    // folder adds nothing.
    void searchPaths_data()
    {
        QTest::addColumn<QString>("applicationDir");
        QTest::addColumn<QString>("userDataDir");
        QTest::addColumn<QStringList>("expected");
        // "@" stands for a temporary folder holding app/bin.
        QTest::newRow("program in app/bin")
            << "@/app/bin" << "/home/u/.local/share/ORVO/orvo-quillmark"
            << QStringList{"@/app/plugins", "@/app/lib/orvo-quillmark/plugins",
                           "/home/u/.local/share/ORVO/orvo-quillmark/plugins"};
        QTest::newRow("program in the root folder") << "/" << "/home/u/data" << QStringList{"/home/u/data/plugins"};
        QTest::newRow("user folder equals the program folder's parent")
            << "@/app/bin" << "@/app" << QStringList{"@/app/plugins", "@/app/lib/orvo-quillmark/plugins"};
        QTest::newRow("no user folder") << "@/app/bin" << ""
                                        << QStringList{"@/app/plugins", "@/app/lib/orvo-quillmark/plugins"};
    }

    void searchPaths()
    {
        QFETCH(QString, applicationDir);
        QFETCH(QString, userDataDir);
        QFETCH(QStringList, expected);
        QTemporaryDir root;
        // Only app/bin is created. The expected plugin folders don't exist, so the function has to
        // list candidates without checking the disk.
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("app/bin")));
        // Takes the path by value because QString::replace changes the string in place. Paths
        // without "@" come back unchanged.
        const auto place = [&root](QString path) { return path.replace(QLatin1Char('@'), root.path()); };
        for (QString &path : expected)
            path = place(path);
        QCOMPARE(pluginSearchPathsFor(place(applicationDir), place(userDataDir)), expected);
    }

    // Each prefix is padded to six characters, so messages line up. The level comes from the call,
    // not the text: "ERROR d" logged as info stays out of warningsAndErrors(). An empty message
    // still leaves a line with its prefix.
    void loggerKeepsLevelsAndOrder()
    {
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        context.logger()->info(QStringLiteral("a"));
        context.logger()->warning(QStringLiteral("b"));
        context.logger()->error(QStringLiteral("c"));
        context.logger()->info(QStringLiteral("ERROR d"));
        context.logger()->info(QString());
        QCOMPARE(logger.mMessages, (QStringList{"INFO  a", "WARN  b", "ERROR c", "INFO  ERROR d", "INFO  "}));
        QCOMPARE(logger.warningsAndErrors(), (QStringList{"WARN  b", "ERROR c"}));
    }

    // A blank line separates the sentence from the log, and without log lines the sentence stands
    // alone with no trailing break. The last row shows that trailing spaces of a line are kept.
    void failureTextLeadsWithTheSentence_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("no line") << QStringList() << "Export failed.";
        QTest::newRow("lines as logged") << QStringList{"INFO  page 0 written", "ERROR page 1"}
                                         << "Export failed.\n\nINFO  page 0 written\nERROR page 1";
        QTest::newRow("a line that holds its prefix alone") << QStringList{"INFO  "} << "Export failed.\n\nINFO  ";
    }
    void failureTextLeadsWithTheSentence()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(pluginFailureText(QStringLiteral("Export failed."), lines), text);
    }

    // The test program sits in the build's bin folder, beside the built plugins.
    void loadersFindBuiltPlugins()
    {
        // The checks below need the plugin folder to exist, so this one comes first and prints the
        // searched paths if it fails.
        QVERIFY2(QDir(pluginSearchPaths().value(0)).exists(), qPrintable(pluginSearchPaths().join(u' ')));
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        {
            // The manager gets a pointer to the context, which was given the logger, so both are
            // declared outside this block and outlive it.
            orvo::plugins::PluginManager manager(&context);
            QVERIFY(loadPdfExportPlugin(manager));
            QVERIFY(!logger.mMessages.isEmpty());
            // Loaded, but an export plugin: no validation interface.
            QVERIFY(!loadValidationPluginById(manager, QStringLiteral("com.orvo.plugins.export.pdf")));
            QVERIFY(!loadExportPluginById(manager, QStringLiteral("com.orvo.plugins.no-such-plugin")));
        }
    }
};

ORVO_TEST_MAIN(TestPluginCommandFrame)
#include "tst_plugin_command_frame.moc"
