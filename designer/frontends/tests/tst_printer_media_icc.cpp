// Printer models of the loaded printer-profile plugins, and the media ICC step.

#include "frontends/PrinterMediaIcc.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "plugins-api/PluginManager.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

using namespace vestra;
using namespace vestra::test;

namespace {

// A null QString leaves the key out, while an empty one still writes it as an empty string. The
// models below use both forms: "plain" has neither path key, and "p" has both keys with empty
// values.
QJsonObject media(const QString &id, const QString &name, const QString &source, const QString &destination)
{
    QJsonObject object{{"id", id}, {"name", name}};
    if (!source.isNull())
        object["sourceIccPath"] = source;
    if (!destination.isNull())
        object["destinationIccPath"] = destination;
    return object;
}

// Plugins loaded from one folder for the length of a test.
struct Loaded
{
    // The scan only finds the plugins; loadPlugins then works on the list it returned, so both
    // steps are needed before loadedPlugins() has entries.
    explicit Loaded(const QString &folder)
    {
        auto list = manager.scanDirectory(QDir(folder));
        manager.loadPlugins(list);
    }
    // Declaration order matters: the context takes the logger's address and the manager takes the
    // context's. Members are built top to bottom and destroyed in reverse, so the manager goes
    // first, while both objects it relies on still exist.
    MainWindowExportLogger logger;
    MainWindowPluginContext context{&logger};
    orvo::plugins::PluginManager manager{&context};
};

} // namespace

class TestPrinterMediaIcc : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mSource;
    QString mDestination;
    // Keyed by the folder name used in the steps table. A name without an entry, such as "none",
    // means that no printer plugin is installed for that row.
    QMap<QString, QJsonArray> mModels;

private slots:
    // Qt Test runs this once before any test or data function, so steps_data can already put the
    // finished paths into its rows.
    void initTestCase()
    {
        for (const QString &name : {QStringLiteral("src.icc"), QStringLiteral("dst.icc")}) {
            QFile file(mDir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Three bytes are enough here: the rows using these files expect them to be accepted,
            // so the content need not be a real profile.
            file.write("icc");
        }
        mSource = mDir.filePath("src.icc");
        mDestination = mDir.filePath("dst.icc");
        // A directory with the profile extension. The path exists but is no file, which has to
        // give a different message from a path that is missing altogether.
        QVERIFY(QDir(mDir.path()).mkdir("folder.icc"));
        const QString missing = mDir.filePath("missing.icc");
        // The order of the media counts, as steps compares the offered list with it entry by
        // entry. "Plain" is the one medium with no path and must not be offered; the other seven
        // must.
        const QJsonArray models{QJsonObject{
            {"name", "Printer"},
            {"media", QJsonArray{media("plain", "Plain", QString(), QString()),
                                 media("gloss", "Gloss", mSource, mDestination),
                                 media("gloss-2", "Gloss", QString(), mSource),
                                 media("dest", "Destination only", QString(), mDestination),
                                 media("bad-dest", "Missing destination", mSource, missing),
                                 media("bad-src", "Missing source", missing, mDestination),
                                 media("folder-src", "Folder source", mDir.filePath("folder.icc"), mDestination),
                                 media("", "No id", mSource, mDestination)}}}};
        mModels.insert("printer", models);
        mModels.insert("plainonly", QJsonArray{QJsonObject{{"name", "Bare"},
                                                           {"media", QJsonArray{media("p", "Plain", "", "")}}}});
    }

    // Four plugins in one folder check three things at once: how the names are ordered, which
    // plugin owns a name given twice, and which plugins are left out.
    void modelsSortedAndLaterPluginWins()
    {
        QTemporaryDir folder;
        QVERIFY(installFakePrinter(folder.path(), "a", "com.orvo.test.a",
                                   QJsonArray{QJsonObject{{"name", "a-lower"}}, QJsonObject{{"name", "Shared"}}}));
        QVERIFY(installFakePrinter(folder.path(), "b", "com.orvo.test.b",
                                   QJsonArray{QJsonObject{{"name", "Shared"}}, QJsonObject{{"name", "B-upper"}}}));
        // This plugin is installed with an additional "Printer-Profile" argument, unlike a and b.
        // It still loads, yet its model "Hidden" must not turn up in the collected map.
        QVERIFY(installFakePrinter(folder.path(), "c", "com.orvo.test.c", QJsonArray{QJsonObject{{"name", "Hidden"}}},
                                   "Printer-Profile"));
        QVERIFY(orvo::test::installFixture(folder.path(), "d", "recexport", recexportManifest("com.orvo.test.d")));
        Loaded loaded(folder.path());
        // Counting all four first shows that "Hidden" is absent because the collecting step skips
        // it, not because its plugin failed to load. It also makes index 1 below valid.
        QCOMPARE(loaded.manager.loadedPlugins().size(), 4);
        const PrinterModelMap models = collectAllPrinterProfileModels(loaded.manager);
        // Sorting is case-sensitive, so capitals come before small letters: "B-upper", "Shared",
        // "a-lower". Sorted without regard to case, "a-lower" would be first.
        QCOMPARE(models.keys(), (QStringList{"B-upper", "Shared", "a-lower"}));
        // Index 1 is plugin b, the second one loaded. "Shared" is offered by both a and b and must
        // map to b, while "a-lower", which b does not have, must map to another instance.
        auto *later = dynamic_cast<orvo::plugins::IPrinterProfilePlugin *>(loaded.manager.loadedPlugins()[1].instance);
        QVERIFY(later);
        QCOMPARE(models.value("Shared"), later);
        QCOMPARE(models.value("B-upper"), later);
        QVERIFY(models.value("a-lower") != later);
    }

    // Uses a real plugin instead of a fake one, so it depends on that plugin being built and
    // found. Only one model name is required, which lets the plugin gain others; on failure the
    // names found are printed.
    void realPrinterPlugins()
    {
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        orvo::plugins::PluginManager manager(&context);
        QVERIFY(loadPluginObjectById(manager, "com.orvo.plugins.printer.oki"));
        const PrinterModelMap models = collectAllPrinterProfileModels(manager);
        QVERIFY2(models.contains("OKI Pro1050"), qPrintable(models.keys().join(", ")));
    }

    // The manager has no plugins loaded and no answers are queued, so the call has to return
    // before it looks for models or asks anything.
    void bothPathsGivenAsksNothing()
    {
        MainWindowExportLogger logger;
        MainWindowPluginContext context(&logger);
        orvo::plugins::PluginManager manager(&context);
        QVariantMap options{{"sourceIccPath", "/s.icc"}, {"destinationIccPath", "/d.icc"}};
        // Comparing with a full copy also catches added keys, such as a colour space, and not just
        // changed paths.
        const QVariantMap before = options;
        RecordingPrompter prompter;
        QVERIFY(applyPrinterMediaIccProfileOptions(nullptr, "Export PDF", manager, options));
        QVERIFY(prompter.calls.isEmpty());
        QCOMPARE(options, before);
    }

    // Each row gives the options before the call, the queued button and list answers, and the
    // expected return value. "added" holds the entries expected on top of the options, and
    // "message" the notice after the question, empty when none is expected.
    void steps_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QVariantMap>("added");
        QTest::addColumn<QString>("message");

        const QString source = mSource;
        const QString destination = mDestination;
        const QVariantMap sourceKeys{{"sourceIccPath", source}, {"sourceColorSpace", "ICC"},
                                     {"sourceIccFromMediaProfile", true}};
        const QVariantMap destinationKeys{{"destinationIccPath", destination}, {"outputColorSpace", "ICC-CMYK"},
                                          {"destinationIccFromMediaProfile", true}};
        // The first map is taken by value and so serves as the result; on equal keys the second
        // map wins.
        auto join = [](QVariantMap a, const QVariantMap &b) {
            for (auto it = b.cbegin(); it != b.cend(); ++it)
                a.insert(it.key(), it.value());
            return a;
        };
        const QList<int> yes{QMessageBox::Yes};
        // Declining is no cancel: the step returns true and leaves the options alone, whereas the
        // Cancel row below expects false.
        QTest::newRow("no") << "printer" << QVariantMap() << QList<int>{QMessageBox::No} << QStringList() << true
                            << QVariantMap() << "";
        QTest::newRow("cancel") << "printer" << QVariantMap() << QList<int>{QMessageBox::Cancel} << QStringList()
                                << false << QVariantMap() << "";
        QTest::newRow("no printer plugin") << "none" << QVariantMap() << yes << QStringList() << true << QVariantMap()
                                           << "No printer media profile plugin is available.";
        // The printer is asked for before its media are examined, so this row needs the answer
        // "Bare" although no medium can be offered afterwards.
        QTest::newRow("no media with a path") << "plainonly" << QVariantMap() << yes << QStringList{"Bare"} << true
                                              << QVariantMap()
                                              << "No media profile with an ICC path is available for this printer.";
        // Yes is answered but no text is queued, which plays the part of a cancelled list. The
        // next row does the same one prompt later.
        QTest::newRow("cancel at the printer") << "printer" << QVariantMap() << yes << QStringList() << false
                                               << QVariantMap() << "";
        QTest::newRow("cancel at the media") << "printer" << QVariantMap() << yes << QStringList{"Printer"} << false
                                             << QVariantMap() << "";
        // Two media are called "Gloss". The second has no source and uses the source file as its
        // destination, so picking it by mistake would change both the paths and the id.
        QTest::newRow("both profiles, first of two equal names")
            << "printer" << QVariantMap() << yes << QStringList{"Printer", "Gloss"} << true
            << join(join(sourceKeys, destinationKeys), {{"mediaProfileId", "gloss"}, {"mediaProfileName", "Gloss"}})
            << "";
        // The given source is kept and gets neither a colour space nor a from-media mark; only the
        // destination half is filled in from the medium.
        QTest::newRow("source already given")
            << "printer" << QVariantMap{{"sourceIccPath", "/given.icc"}} << yes << QStringList{"Printer", "Gloss"}
            << true << join(destinationKeys, {{"mediaProfileId", "gloss"}, {"mediaProfileName", "Gloss"}}) << "";
        QTest::newRow("destination only")
            << "printer" << QVariantMap() << yes << QStringList{"Printer", "Destination only"} << true
            << join(destinationKeys, {{"mediaProfileId", "dest"}, {"mediaProfileName", "Destination only"}}) << "";
        // The source is applied before the destination is checked, so its three keys stay. The
        // media id and name are not written, yet the result is still true.
        QTest::newRow("missing destination keeps the source")
            << "printer" << QVariantMap() << yes << QStringList{"Printer", "Missing destination"} << true << sourceKeys
            << "The destination ICC profile was not found:\n" + mDir.filePath("missing.icc");
        // The destination of this medium is fine, but a failed source ends the step before it is
        // applied.
        QTest::newRow("missing source") << "printer" << QVariantMap() << yes << QStringList{"Printer", "Missing source"}
                                        << true << QVariantMap()
                                        << "The source ICC profile was not found:\n" + mDir.filePath("missing.icc");
        QTest::newRow("folder as source")
            << "printer" << QVariantMap() << yes << QStringList{"Printer", "Folder source"} << true << QVariantMap()
            << "The source ICC profile is not valid: ICC profile file does not exist.";
        // Both paths of this medium exist, yet without an id nothing is added and no notice is
        // shown.
        QTest::newRow("media without id") << "printer" << QVariantMap() << yes << QStringList{"Printer", "No id"}
                                          << true << QVariantMap() << "";
    }

    void steps()
    {
        QFETCH(QString, folder);
        QFETCH(QVariantMap, options);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, choices);
        QFETCH(bool, result);
        QFETCH(QVariantMap, added);
        QFETCH(QString, message);

        QTemporaryDir only;
        if (mModels.contains(folder))
            QVERIFY(installFakePrinter(only.path(), folder, "com.orvo.test." + folder, mModels.value(folder)));
        Loaded loaded(only.path());
        RecordingPrompter prompter;
        // Answers have to be queued before the call, since the prompts are answered while it runs.
        // The table stores buttons as int, hence the cast back.
        for (int button : buttons)
            prompter.answerButton(QMessageBox::StandardButton(button));
        for (const QString &choice : choices)
            prompter.answerText(choice);
        // Built before the call because the options are changed in place.
        QVariantMap expected = options;
        for (auto it = added.cbegin(); it != added.cend(); ++it)
            expected.insert(it.key(), it.value());

        QCOMPARE(applyPrinterMediaIccProfileOptions(nullptr, "Export TIFF/PNG", loaded.manager, options), result);
        QCOMPARE(options, expected);

        const auto messages = prompter.callsOf("message");
        // value(0) gives a default entry when nothing was recorded, so a missing question fails
        // the comparison instead of reading past the end.
        QCOMPARE(messages.value(0).text, QString("Use an ICC profile from a printer media profile?"));
        QCOMPARE(messages.value(0).defaultButton, QMessageBox::No);
        // The question itself is always the first message, so a row with a notice expects two and
        // a row without one expects one.
        QCOMPARE(messages.size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QCOMPARE(messages[1].text, message);
        for (const PromptCall &call : prompter.calls)
            QCOMPARE(call.title, QString("Export TIFF/PNG"));
        const auto lists = prompter.callsOf("item");
        // The "plainonly" row also shows a printer list, but with "Bare" in it, so the check is
        // limited to the "printer" folder. A single model is still offered as a list.
        if (lists.size() > 0 && folder == "printer") {
            QCOMPARE(lists[0].text, QString("Printer model:"));
            QCOMPARE(lists[0].items, QStringList{"Printer"});
            QCOMPARE(lists[0].current, 0);
            QVERIFY(!lists[0].editable);
        }
        // A second list exists only in rows that got past the printer. Both "Gloss" entries must
        // appear, without being merged, and "Plain" must be missing.
        if (lists.size() > 1) {
            QCOMPARE(lists[1].text, QString("Media ICC profile:"));
            QCOMPARE(lists[1].items, (QStringList{"Gloss", "Gloss", "Destination only", "Missing destination",
                                                  "Missing source", "Folder source", "No id"}));
        }
    }
};

ORVO_TEST_MAIN(TestPrinterMediaIcc)
#include "tst_printer_media_icc.moc"
