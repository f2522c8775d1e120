// Start-up: options, language choice, translators and the first windows, as
// plain functions and through the built program.

#include "ShellFileTestUtil.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/XmlLabelCreator.h"
#include "shell/DataSourcePluginHost.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "tests/support/TestMain.h"
#include "views/MergeView.h"

#include <QCommandLineParser>
#include <QComboBox>
#include <QProcess>
#include <QTableView>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>

using namespace vestra;

namespace {

// The exact expected output, including the order and the final newline. Both the plain function
// and the built program are compared with it.
const QString kLanguages = QStringLiteral("system\nen\nfr\nit\nes\nde\nja\nzh\nzh_CN\n");

// The exit code stays -1 after a timeout, a failed start or a crash, so none of these can pass for
// the 0 or 1 that the tests expect.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the designer with a fresh HOME of its own.
Run runDesigner(const QStringList &args, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The home and the XDG folders move together, so settings stored by the user, such as a
    // language, do not reach the program under test.
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVO_DESIGNER_PROGRAM), args);
    Run run;
    // This also returns false when the program could not be started. The second wait lets the
    // killed process end before the QProcess is destroyed; the caller gets -1 and empty texts.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The cast drops other top-level widgets such as menus and dialogs. The order of the result is not
// defined, so the tests use its size but not its positions. It is a separate list, so the windows
// in it may be deleted while walking it.
QList<MainWindow *> mainWindows()
{
    QList<MainWindow *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MainWindow *>(w))
            out << m;
    return out;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters here: the
// spreadsheet test needs a process in which no main window has been made yet. The tests also share
// mDir and the stored settings, so what one leaves there is seen by those after it.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        QVERIFY(mDir.isValid());
    }

    // Qt Test calls this after every test function and data row, even when a check failed and
    // returned early. The windows from openStartupWindows are deleted here, which lets later tests
    // count main windows from zero.
    void cleanup()
    {
        qDeleteAll(mainWindows());
    }

    void listsLanguages()
    {
        QString text;
        QTextStream out(&text);
        QCOMPARE(writeSupportedLanguages(out), 0);
        QCOMPARE(text, kLanguages);
    }

    // The accepted rows come from the settings' own list, so a language added there is covered
    // here. The refused rows show that case matters: "zh_cn" fails although "zh_CN" passes.
    void checksLanguageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        for (const QString &c : model::Settings::supportedInterfaceLanguages())
            QTest::newRow(qPrintable(c)) << c << true;
        QTest::newRow("FR") << "FR" << false;
        QTest::newRow("zh_cn") << "zh_cn" << false;
        QTest::newRow("pt") << "pt" << false;
        QTest::newRow("empty") << "" << false;
    }

    void checksLanguageCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QString text;
        QTextStream err(&text);
        QCOMPARE(checkLanguageCode(code, err), ok);
        // A good code must write nothing. A bad one such as "pt" must give its own name followed
        // by the full list of codes.
        QCOMPARE(text, ok ? QString()
                          : "Unsupported language code: " + code
                                + "\nSupported language codes: system, en, fr, it, es, de, ja, zh, zh_CN\n");
    }

    void choosesTheLocale()
    {
        QCOMPARE(localeForLanguageCode("zh").name(), QStringLiteral("zh_CN"));
        QCOMPARE(localeForLanguageCode("zh_CN").name(), QStringLiteral("zh_CN"));
        QCOMPARE(localeForLanguageCode("fr").language(), QLocale::French);
        // "system" is a setting, not a locale name, so it has to be mapped to the system locale
        // explicitly.
        QCOMPARE(localeForLanguageCode("system"), QLocale::system());
    }

    // Each block uses a new parser, while the stored language carries over from block to block.
    // The last value stored is "system", which is what later tests find.
    void languageOptionFallsBackToTheStoredOne()
    {
        model::Settings::setInterfaceLanguage("de");
        {
            QCommandLineParser parser;
            addStartupOptions(parser);
            QVERIFY(parser.parse({"orvo-quillmark"}));
            QCOMPARE(requestedLanguageCode(parser), QStringLiteral("de"));
        }
        model::Settings::setInterfaceLanguage("zh");
        {
            QCommandLineParser parser;
            addStartupOptions(parser);
            // The first element stands for the program name and is skipped by the parser. The
            // option "it" wins over the stored "zh", and the two file names remain as positional
            // arguments.
            QVERIFY(parser.parse({"orvo-quillmark", "--language", "it", "a.orvo", "b.orvo"}));
            QCOMPARE(requestedLanguageCode(parser), QStringLiteral("it"));
            QCOMPARE(parser.positionalArguments(), (QStringList{"a.orvo", "b.orvo"}));
        }
        {
            QCommandLineParser parser;
            addStartupOptions(parser);
            // No option is given here, so the stored "zh" from above is used, and it leads to the
            // locale zh_CN.
            QVERIFY(parser.parse({"orvo-quillmark"}));
            QCOMPARE(localeForLanguageCode(requestedLanguageCode(parser)).name(), QStringLiteral("zh_CN"));
        }
        model::Settings::setInterfaceLanguage("system");
        {
            QCommandLineParser parser;
            addStartupOptions(parser);
            QVERIFY(parser.parse({"orvo-quillmark"}));
            QCOMPARE(localeForLanguageCode(requestedLanguageCode(parser)), QLocale::system());
        }
    }

    // The rows depend on the files that the test copies. vestra_en.qm exists, so the false for "en
    // vestra" shows that English is passed over on purpose, not for lack of a file. There is no
    // vestra_fr_CA.qm, so fr_CA must end at vestra_fr.qm. For "de" there is no file at all.
    void installsTranslators_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("installed");
        QTest::newRow("en qt") << "en" << "qt" << true;
        QTest::newRow("en vestra not tried") << "en" << "vestra" << false;
        QTest::newRow("en_GB templates not tried") << "en_GB" << "templates" << false;
        QTest::newRow("fr vestra") << "fr" << "vestra" << true;
        QTest::newRow("fr_CA vestra falls back to fr") << "fr_CA" << "vestra" << true;
        QTest::newRow("zh_CN templates") << "zh_CN" << "templates" << true;
        QTest::newRow("de vestra missing") << "de" << "vestra" << false;
    }

    void installsTranslators()
    {
        QFETCH(QString, locale);
        QFETCH(QString, base);
        QFETCH(bool, installed);
        // Any valid catalogue will do; the toolkit's own base one is at hand.
        const QString source = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm";
        QVERIFY(QFile::exists(source));
        const QString folder = mDir.filePath("qm");
        QDir().mkpath(folder);
        // This runs again for each row. QFile::copy does not overwrite, so later rows keep the
        // first copies, and the ignored result is then false.
        for (const char *name : {"qt_en.qm", "vestra_en.qm", "templates_en.qm", "vestra_fr.qm",
                                    "templates_zh_CN.qm"})
            QFile::copy(source, folder + "/" + QLatin1String(name));

        QTranslator translator;
        QCOMPARE(installTranslator(*qApp, translator, QLocale(locale), base, folder), installed);
        // Checks the translator itself as well as the returned value: it must hold a catalogue
        // exactly when success was reported.
        QCOMPARE(translator.isEmpty(), !installed);
        QCoreApplication::removeTranslator(&translator);
    }

    // The first window of the process is made after the file is read: the
    // merge type that a data-source plugin provides must be known by then.
    void opensASpreadsheetMergedProjectFirst()
    {
        // Fails with a clear message if the test is moved behind one that opens a window, since
        // the plugins would then already be registered and the test would prove nothing.
        QVERIFY2(mainWindows().isEmpty() && !dataSourcePluginHost(),
                 "must run before any window registers the plugins");
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        QTemporaryDir folder;
        const QString project = shelltest::writeSpreadsheetMergedSample(folder.path());
        QVERIFY(!project.isEmpty());

        const QList<MainWindow *> windows = openStartupWindows({project});
        QCOMPARE(windows.size(), 1);
        model::Model *document = windows.first()->model();
        QVERIFY(document && document->merge());
        QCOMPARE(document->merge()->id(), shelltest::kExcelMergeId);
        // The record list of the document and the table on the merge page must both show the two
        // records of the sample.
        QCOMPARE(document->merge()->recordList().size(), 2);
        auto *mergePage = windows.first()->findChild<MergeView *>();
        QCOMPARE(mergePage->formatCombo->currentText(), QStringLiteral("Excel Data Source"));
        QCOMPARE(mergePage->recordsTableView->model()->rowCount(), 2);

        const QString saved = folder.filePath("saved.orvo");
        QVERIFY(model::XmlLabelCreator::writeFile(document, saved));
        // Reads the merge type back from the saved XML. A missing attribute gives an empty string
        // here, so losing the type on saving also fails the comparison.
        QCOMPARE(shelltest::xmlXPath(saved, "string(/Vestra-document/Merge/@type)"),
                 shelltest::kExcelMergeId);
    }

    // The English plural forms load from the translations folder whatever the
    // language; a folder without them installs nothing.
    void installsPluralForms()
    {
        QTranslator plurals;
        QVERIFY(installPluralForms(*qApp, plurals, model::FileUtil::translationsDir().canonicalPath()));
        // QTranslator::translate picks the plural form for the number but leaves %n in place;
        // QCoreApplication::translate would fill it in. So 1 gives "%n page" and 7 gives "%n
        // pages".
        QCOMPARE(plurals.translate("vestra::PrintView", "%n page(s)", nullptr, 1), QStringLiteral("%n page"));
        QCOMPARE(plurals.translate("vestra::PrintView", "%n page(s)", nullptr, 7), QStringLiteral("%n pages"));
        QCoreApplication::removeTranslator(&plurals);

        QTranslator none;
        QVERIFY(!installPluralForms(*qApp, none, mDir.filePath("no-such-folder")));
        QVERIFY(none.isEmpty());
    }

    void opensOneWindowPerReadableProject()
    {
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        const QString sample = QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo");
        const QString a = mDir.filePath("a.orvo");
        const QString b = mDir.filePath("b.orvo");
        QVERIFY(QFile::copy(sample, a));
        QVERIFY(QFile::copy(sample, b));
        const QString missing = mDir.filePath("missing.orvo");

        // The missing file stands in the middle to show that it is skipped without ending the
        // loop: three paths give two windows, in the order of the arguments.
        const QList<MainWindow *> windows = openStartupWindows({a, missing, b});
        QCOMPARE(windows.size(), 2);
        // Counts the main windows that exist, not just those returned, so a window left over from
        // the unreadable file would be noticed.
        QCOMPARE(mainWindows().size(), 2);
        // The temporary folder may be reached through a symbolic link, so the comparison uses the
        // canonical path.
        QCOMPARE(windows.at(0)->model()->fileName(), QFileInfo(a).canonicalFilePath());
        QCOMPARE(windows.at(1)->model()->fileName(), QFileInfo(b).canonicalFilePath());
        for (MainWindow *w : windows) {
            QVERIFY(w->isVisible());
            QCOMPARE(w->findChild<QStackedWidget *>()->currentIndex(), 1);
        }
        // The newest file comes first: b was opened after a and so precedes it. Only the first two
        // entries are compared, because earlier tests may have added others.
        QCOMPARE(model::Settings::recentFileList().mid(0, 2),
                 (QStringList{QFileInfo(b).canonicalFilePath(), QFileInfo(a).canonicalFilePath()}));
    }

    void opensOneEmptyWindowOtherwise_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("all missing") << QStringList{"/nonexistent/x.orvo", "/nonexistent/y.orvo"};
    }

    void opensOneEmptyWindowOtherwise()
    {
        QFETCH(QStringList, files);
        // Taken before the call, so that the last check can show that paths which could not be
        // opened leave the list of recent files unchanged.
        const QStringList recent = model::Settings::recentFileList();
        const QList<MainWindow *> windows = openStartupWindows(files);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(mainWindows().size(), 1);
        QVERIFY(windows.first()->isEmpty());
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->findChild<QStackedWidget *>()->currentIndex(), 0);
        QCOMPARE(model::Settings::recentFileList(), recent);
    }

    // Listing wins over the language option: even the unsupported "XX" gives exit code 0 and the
    // plain list, and the order of the two options makes no difference.
    void programListsLanguages_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("plain") << QStringList{"--list-languages"};
        QTest::newRow("with bad language") << QStringList{"--language", "XX", "--list-languages"};
        QTest::newRow("with good language") << QStringList{"--list-languages", "--language", "fr"};
    }

    void programListsLanguages()
    {
        QFETCH(QStringList, args);
        QTemporaryDir home;
        const Run run = runDesigner(args, home.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kLanguages);
    }

    // "FR" differs from the supported "fr" only in case. The message must go to standard error and
    // leave standard output empty, so that scripts reading the output do not take it for a result.
    void programRefusesUnknownLanguage()
    {
        QTemporaryDir home;
        const Run run = runDesigner({"--language", "FR"}, home.path());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("Unsupported language code: FR\n"
                                         "Supported language codes: system, en, fr, it, es, de, ja, zh, zh_CN\n"));
    }

    void programReportsDetailsWithoutReadingTemplates()
    {
        QTemporaryDir home;
        const Run run = runDesigner({"-V"}, home.path());
        QCOMPARE(run.exitCode, 0);
        // The empty part after the last newline is dropped; it would fail the check for the
        // leading "> ".
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 5);
        for (const QString &line : lines)
            QVERIFY2(line.startsWith("> "), qPrintable(line));
        // Reading the template database makes the per-user template folders.
        QVERIFY(!QFileInfo::exists(home.filePath(".orvo")));

        // The long option must give as many lines as -V, also with a language set. Just the count
        // is compared, not the text.
        const Run longName = runDesigner({"--Version", "--language", "zh"}, home.path());
        QCOMPARE(longName.exitCode, 0);
        QCOMPARE(longName.out.split('\n', Qt::SkipEmptyParts).size(), lines.size());
    }

    void programStartsAndReadsTemplates()
    {
        // The control for the check above: a real start reads the database.
        QTemporaryDir home;
        // runDesigner() waits for the program to end, but a real start stays in its event loop, so
        // the process is handled here directly.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORVO_DESIGNER_PROGRAM),
                {QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo")});
        QVERIFY(p.waitForStarted());
        // Checks again and again until the folder appears, for at most 20 seconds, because the
        // program creates it at some point during its start.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.filePath(".orvo")), 20000);
        QCOMPARE(p.state(), QProcess::Running); // the event loop runs
        // The program does not end by itself here. Waiting after the kill makes sure it is gone
        // before its home folder is removed.
        p.kill();
        p.waitForFinished();
    }
};

ORVO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
