// A merge that cannot give the labels their records refuses every export and
// print the designer offers, with its reason and before anything is asked or
// written: a stored type no installed plugin reads (also named when the
// project opens), a spreadsheet that is no workbook, sources without
// records, a merge file that is gone. The reason of a file that cannot be
// read is given whole in the interface language. And the one-sheet SVG
// export says how many records it left out.

#include "ShellFileTestUtil.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/Text.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "services/OutputChecks.h"
#include "shell/DataSourcePluginHost.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"
#include "views/PrintView.h"

#include <QAction>
#include <QMessageBox>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>

using namespace vestra;

namespace {

const QString kExcelType = QStringLiteral("plugin:com.orvo.plugins.datasource.excel");
const QString kNowhereType = QStringLiteral("plugin:com.example.nowhere");

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Bytes that are no ZIP container.
QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    return bytes;
}

// Every file below a folder, by relative path.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

} // namespace

class TestMergeRefusal : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    QString path(const QString &name) const { return mDir.filePath(name); }

    // The fixture project of a row, opened as the designer opens it.
    model::Model *document(const QString &name)
    {
        model::Model *doc = File::readProject(path(name + ".orvo"));
        if (doc && name == QLatin1String("unselected"))
            doc->merge()->unselectAll();
        return doc;
    }

    // Each refused project and the reason the roads give for it.
    QList<std::pair<QString, QString>> refusals() const
    {
        return {
            {"nowhere", QStringLiteral("The merge source type \"%1\" is not available: no installed data-source "
                                       "plugin reads it.")
                            .arg(kNowhereType)},
            {"damaged", QStringLiteral("Could not read the merge source \"%1\": Excel datasource: Cannot open file "
                                       "as ZIP: %1")
                            .arg(path("items.xlsx"))},
            {"gone", QStringLiteral("Could not read the merge source \"%1\": the file does not exist")
                         .arg(path("gone/items.csv"))},
            {"header", QStringLiteral("The merge source \"%1\" has no records.").arg(path("header.csv"))},
            {"empty", QStringLiteral("The merge source \"%1\" has no records.").arg(path("empty.csv"))},
            {"unselected",
             QStringLiteral("No record of the merge source \"%1\" is selected.").arg(path("sample-items.csv"))},
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
        merge::Factory::init();
        // The built plugins, the spreadsheet data source among them.
        registerDataSourcePluginsOnce();
        QVERIFY(merge::Factory::idToType(kExcelType) == merge::Factory::FILE);

        QVERIFY(QFile::copy(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-items.csv"),
                            path("sample-items.csv")));
        QVERIFY(writeBytes(path("header.csv"), "kind,color,product,sku,bin,ean\n"));
        QVERIFY(writeBytes(path("empty.csv"), QByteArray()));
        QVERIFY(writeBytes(path("items.xlsx"), noise(4000)));
        const QString csv = QStringLiteral("<Merge type=\"Text/Comma/Line1Keys\" src=\"%1\"/>");
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "sample.orvo", csv.arg("sample-items.csv")).isEmpty());
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "unselected.orvo", csv.arg("sample-items.csv")).isEmpty());
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "header.orvo", csv.arg("header.csv")).isEmpty());
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "gone.orvo", csv.arg("gone/items.csv")).isEmpty());
        QVERIFY(QDir().mkpath(path("folder.csv")));
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "folder.orvo", csv.arg("folder.csv")).isEmpty());
        {
            QFile large(path("large.csv"));
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(merge::Text::MAX_FILE_BYTES + 1));
        }
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "large.orvo", csv.arg("large.csv")).isEmpty());
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "empty.orvo", csv.arg("empty.csv")).isEmpty());
        const QString plugin = QStringLiteral("<Merge type=\"%1\" src=\"items.xlsx\"/>");
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "nowhere.orvo", plugin.arg(kNowhereType)).isEmpty());
        QVERIFY(!shelltest::writeSampleWithMerge(path(""), "damaged.orvo", plugin.arg(kExcelType)).isEmpty());
    }

    // Each refusal on each road: one warning titled as the road, with the
    // reason, and nothing asked, loaded or written after it.
    void refused_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reason");

        const QList<std::pair<QString, QString>> roads{
            {"fileExportPdf", "Export PDF"},
            {"fileExportSvg", "Export SVG"},
            {"fileExportRipPackage", "Export RIP Package"},
            {"fileExportTiff", "Export TIFF/PNG"},
            {"fileExportSeparations", "Export Separation Proofs"},
            {"fileExportWhitePlate", "Export White Plate Proof"},
            {"fileExportCmykPlates", "Export CMYK Plate Proofs"},
            {"fileExportEpl", "Export EPL"},
            {"fileExportZpl", "Export ZPL"},
            {"fileExportTspl", "Export TSPL"},
            {"fileExportCpcl", "Export CPCL"},
            {"fileExportSbpl", "Export SBPL"},
            {"fileExportCutContour", "Export Cut Contour"},
            {"filePrintViaMacosBackend", "macOS/CUPS Print Backend"},
            {"printButton", "Print"},
            {"systemDialogButton", "Print"},
        };
        const QList<std::pair<QString, QString>> projects = refusals();
        for (const auto &project : projects) {
            for (const auto &road : roads) {
                QTest::addRow("%s %s", qPrintable(project.first), qPrintable(road.first))
                    << project.first << road.first << road.second << project.second;
            }
        }
    }
    void refused()
    {
        QFETCH(QString, project);
        QFETCH(QString, road);
        QFETCH(QString, title);
        QFETCH(QString, reason);

        MainWindow window;
        window.setModel(document(project));
        QVERIFY(window.model());
        const QStringList before = filesIn(mDir.path());
        // A save chooser asked after all would write here.
        const QString target = path("out/labels.bin");
        RecordingPrompter prompter;
        prompter.answerPath(target);
        if (road.startsWith(QLatin1String("file"))) {
            QAction *action = window.action(road);
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            window.fileShowPrintPage();
            auto *button = window.findChild<QPushButton *>(road);
            QVERIFY(button);
            QVERIFY(button->isEnabled());
            button->click();
        }

        QCOMPARE(prompter.calls.size(), 1);
        const PromptCall &call = prompter.calls.first();
        QCOMPARE(call.kind, QStringLiteral("message"));
        QCOMPARE(call.icon, QMessageBox::Warning);
        QCOMPARE(call.title, title);
        QCOMPARE(call.text, reason);
        QCOMPARE(filesIn(mDir.path()), before);
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    // The Print page promises no label that the roads refuse: it gives the
    // roads' reason, in place of the count where the count would be blank
    // labels (no source or no fields to count records by), under the count
    // of records (none) where the source has fields; no label is laid out.
    void printPageSaysWhy_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("counted");
        for (const auto &refusal : refusals()) {
            const bool hasFields = refusal.first == "header" || refusal.first == "unselected";
            QTest::newRow(qPrintable(refusal.first)) << refusal.first << refusal.second << hasFields;
        }
        QTest::newRow("sample") << "sample" << QString() << true;
    }
    void printPageSaysWhy()
    {
        QFETCH(QString, project);
        QFETCH(QString, reason);
        QFETCH(bool, counted);

        MainWindow window;
        window.setModel(document(project));
        QVERIFY(window.model());
        window.fileShowPrintPage();
        auto *page = window.findChild<PrintView *>();
        QVERIFY(page);
        if (reason.isEmpty()) {
            QCOMPARE(page->printDescriptionLabel->text(),
                     QStringLiteral("(Will print a total of 12 items on 2 pages.)"));
            QCOMPARE(page->renderer().nItems(), 12);
            return;
        }
        const QString expected =
            counted ? QStringLiteral("(Will print a total of 0 items on 1 page.)\n") + reason : reason;
        QCOMPARE(page->printDescriptionLabel->text(), expected);
        QCOMPARE(page->renderer().nItems(), 0);
        QCOMPARE(page->nPagesLabel->text(), QStringLiteral("1"));
        // More sheets asked for lay out no more labels.
        if (!page->printRangeBox->isHidden()) {
            page->printRangePagesSpin->setValue(3);
            QCOMPARE(page->renderer().nItems(), 0);
            QCOMPARE(page->printDescriptionLabel->text(), expected);
        }

        // The print button says the same.
        RecordingPrompter prompter;
        page->printButton->click();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().text, reason);
    }

    // The reason a merge file cannot be read, in each interface language to
    // the end: no English word of the reader's left in it, the file named,
    // a byte limit in the language's number form.
    void readReasonInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("file");
        for (const QString &language : QStringList{"de", "es", "fr", "it", "ja", "zh_CN"}) {
            for (const QString &project : QStringList{"gone", "folder", "large"}) {
                QTest::addRow("%s %s", qPrintable(language), qPrintable(project))
                    << language << project << (project == "gone" ? path("gone/items.csv") : path(project + ".csv"));
            }
        }
    }
    void readReasonInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, project);
        QFETCH(QString, file);
        const QLocale locale = localeForLanguageCode(language);
        QTranslator catalogue;
        QVERIFY(installTranslator(*qApp, catalogue, locale, QStringLiteral("vestra"),
                                  model::FileUtil::translationsDir().canonicalPath()));
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&catalogue] {
            QCoreApplication::removeTranslator(&catalogue);
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        });
        std::unique_ptr<model::Model> doc(document(project));
        QVERIFY(doc);
        const QString reason = OutputChecks::mergeRefusal(*doc);
        QVERIFY2(reason.contains(file), qPrintable(reason));
        const QString words = QString(reason).remove(file);
        static const QRegularExpression english(QStringLiteral("the file|could not|does not|regular file|"
                                                               "larger than|cannot be|merge source"),
                                                QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!english.match(words).hasMatch(), qPrintable(reason));
        if (project == "large")
            QVERIFY2(words.contains(locale.toString(merge::Text::MAX_FILE_BYTES)), qPrintable(reason));
    }

    // The stored type is named when the project opens; the merge stays in
    // the document, and the labels are refused until it is read.
    void unavailableTypeNamedOnOpen()
    {
        MainWindow window;
        RecordingPrompter prompter;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QString informative;
        prompter.answerDialog([&](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                icon = box->icon();
                text = box->text();
                informative = box->informativeText();
            }
            return int(QMessageBox::Ok);
        });
        File::open(path("nowhere.orvo"), &window);
        QVERIFY(window.model());
        QCOMPARE(window.model()->unavailableMergeType(), kNowhereType);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, QStringLiteral("exec"));
        QCOMPARE(prompter.calls.first().text, QStringLiteral("Open Project"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(text, QStringLiteral("The merge source type \"%1\" is not available: no installed data-source "
                                      "plugin reads it.")
                           .arg(kNowhereType));
        QCOMPARE(informative, QStringLiteral("The merge is kept and saved with the project. Exports and printing "
                                             "are refused until a plugin that reads it is installed or another "
                                             "merge source is chosen."));

        // A readable project opens without a word.
        MainWindow other;
        RecordingPrompter quiet;
        File::open(path("sample.orvo"), &other);
        QVERIFY(other.model());
        QCOMPARE(quiet.calls.size(), 0);
    }

    // The 12 records fill two 10-up sheets; the SVG file holds the first, and
    // the user learns that two records are not in it.
    void svgSaysWhatItLeavesOut()
    {
        MainWindow window;
        window.setModel(document("sample"));
        QVERIFY(window.model());
        const QString out = path("svg/sample.svg");
        RecordingPrompter prompter;
        prompter.answerPath(out);
        window.action("fileExportSvg")->trigger();

        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Exported SVG %1").arg(out));
        const QList<PromptCall> messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().icon, QMessageBox::Information);
        QCOMPARE(messages.first().title, QStringLiteral("Export SVG"));
        QCOMPARE(messages.first().text, QStringLiteral("The file holds the first sheet only: 2 records are not in it."));
        int code = -1;
        const QString lint = run("xmllint", {"--noout", out}, &code);
        QVERIFY2(code == 0, qPrintable(lint));

        // A job that fits on one sheet says nothing more.
        MainWindow single;
        single.setModel(document("sample"));
        for (int i = 10; i < single.model()->merge()->recordList().size(); ++i)
            single.model()->merge()->setSelected(i, false);
        RecordingPrompter quiet;
        quiet.answerPath(path("svg/first.svg"));
        single.action("fileExportSvg")->trigger();
        QCOMPARE(single.statusBar()->currentMessage(), QStringLiteral("Exported SVG %1").arg(path("svg/first.svg")));
        QCOMPARE(quiet.callsOf("message").size(), 0);
    }
};

ORVO_TEST_MAIN(TestMergeRefusal)
#include "tst_merge_refusal.moc"
