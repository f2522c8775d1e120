/*
 * Exercises the Settings store through its static calls, partly in this process and partly in
 * child copies of this same executable. main chooses the role from two environment variables: a
 * child prints defaults or writes one setting and ends, while a run without them executes the test
 * class. The in-process tests share the one store behind Settings::instance(), which is emptied
 * before each test and each data row, so no test may count on what another stored. Children serve
 * where a fresh process matters: another locale, a settings path that could block or exhaust the
 * reader, or a program that dies or keeps running. Their parent judges them by exit status, output
 * and the files they leave in a temporary home.
 */
#include "model/Settings.h"
#include "render/ColorManagement.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vestra::model;

namespace {

// A copy of this program started in probe mode prints the locale-dependent
// defaults of an empty store, one "name=value" line each.
const char *const kProbeVariable = "ORVO_SETTINGS_PROBE";
// A copy started in write mode starts the store, changes one setting and
// ends, as a program does. With "abandon" it ends without tidying up, as a
// crash does; with "hold" it runs until its standard input closes.
const char *const kWriteProbeVariable = "ORVO_SETTINGS_WRITE_PROBE";

// Child role for the tests that look at files left on disk. It starts the store under the given
// HOME and XDG folders, stores points as the unit, then ends in the way the variable's value
// names. A value other than "abandon" or "hold", such as the "1" the tests pass, means a plain
// return straight after the change.
int runWriteProbe(int argc, char *argv[])
{
    // A reader that takes the whole file fails here instead of swapping.
    const rlim_t limit = rlim_t(1) << 30;
    // Soft and hard limit are both 1 GiB, so the process cannot raise the soft one again later.
    // The huge file in hostileSettingsFile has the same size, which means its content can never
    // fit beside the program itself. Keep the two numbers in step: with a larger limit or a
    // smaller file a full read could succeed unnoticed.
    rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_AS, &bound);
    QCoreApplication app(argc, argv);
    // The names come before Settings::init() and match those in main, because the parent looks for
    // the result under ORVO/orvo-quillmark in the child's folders.
    app.setOrganizationName("ORVO");
    app.setApplicationName("orvo-quillmark");
    Settings::init();
    Settings::setUnits(Units::pt());
    const QByteArray mode = qgetenv(kWriteProbeVariable);
    // _exit() runs no destructors and no exit handlers, so whatever the store would clean up at a
    // normal end stays on disk. syncFile() comes first because nothing after _exit() could still
    // save the change.
    if (mode == "abandon") {
        Settings::syncFile();
        ::_exit(0);
    }
    // The line on stdout tells the parent that the store is up, and the flush is needed because
    // stdout into a pipe is block-buffered: without it the parent would wait in vain. readAll()
    // then blocks until the parent closes its write channel, which keeps the process alive for as
    // long as the test wants.
    if (mode == "hold") {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            in.readAll();
    }
    // No syncFile() on this path, so the parent's check for units=pt also covers that a change is
    // saved when a program simply ends.
    return 0;
}

// Child role for defaultsByLocale. The parent joins these lines with spaces and compares the whole
// text, so the names, their order and the number format must agree with the rows in
// defaultsByLocale_data.
int runProbe(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    app.setOrganizationName("ORVO");
    app.setApplicationName("orvo-quillmark");
    Settings::init();
    const auto flag = [](bool b) { return b ? "true" : "false"; };
    std::printf("units=%s\n", Settings::units().toIdString().toUtf8().constData());
    std::printf("family=%s\n", Settings::preferedPageSizeFamily() == Settings::ISO ? "iso" : "us");
    std::printf("iso=%s\n", flag(Settings::searchIsoPaperSizes()));
    std::printf("us=%s\n", flag(Settings::searchUsPaperSizes()));
    // Six decimals tell a spacing of 5 mm from a rounded point value: 5 / 25.4 * 72 = 14.173228.
    std::printf("spacing=%.6fpt\n", Settings::gridSpacing().pt());
    return 0;
}

// Reads the text under a key past the typed getters, so a test can see the unit and the digits
// that a setter really wrote.
QString storedText(const QString &key)
{
    return Settings::instance()->value(key).toString();
}

} // namespace

// Qt Test finds the private slots by name: initTestCase() runs once before the others, init()
// before each test function and each data row, and a slot ending in _data fills the table for the
// slot of the same name. A renamed test therefore needs its _data partner renamed too.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Has to be the first code in this process to touch Settings, since it checks the state before
    // init() as well as after.
    void initTestCase()
    {
        QVERIFY(!Settings::isInitialized());
        Settings::init();
        QVERIFY(Settings::isInitialized());
        Settings *first = Settings::instance();
        // A second init() must leave the existing store in place. The pointer comparison shows
        // that no new object was made, so pointers taken earlier stay good.
        Settings::init();
        QCOMPARE(Settings::instance(), first);
        QCOMPARE(first->organizationName(), QString("ORVO"));
        QCOMPARE(first->applicationName(), QString("orvo-quillmark"));
        QCOMPARE(first->scope(), QSettings::UserScope);
        // The store lies in this test's own temporary configuration folder.
        QCOMPARE(Settings::filePath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/ORVO/orvo-quillmark.conf");
    }

    // Every test function and every row starts from an empty store. A getter called before
    // anything is stored thus returns its default, and a value set in one row cannot reach the
    // next.
    void init()
    {
        Settings::instance()->clear();
    }

    // The rows cover three cases. The US locale gives inches, US paper and 0.125 in, which is 9
    // pt. The Canadian ones combine millimetres and a 5 mm grid with US paper, in English and in
    // French, so the country decides and not the language. The European ones have millimetres and
    // ISO paper.
    void defaultsByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US.UTF-8" << "units=in family=us iso=false us=true spacing=9.000000pt";
        QTest::newRow("en_CA") << "en_CA.UTF-8" << "units=mm family=us iso=false us=true spacing=14.173228pt";
        QTest::newRow("fr_CA") << "fr_CA.UTF-8" << "units=mm family=us iso=false us=true spacing=14.173228pt";
        QTest::newRow("en_GB") << "en_GB.UTF-8" << "units=mm family=iso iso=true us=false spacing=14.173228pt";
        QTest::newRow("de_DE") << "de_DE.UTF-8" << "units=mm family=iso iso=true us=false spacing=14.173228pt";
    }

    // Starts one child per row, because the locale comes from the environment a process is started
    // with, and this process already has its own locale and a running store.
    void defaultsByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // A new home for each row, so no settings file from the user or from another row can hide
        // the defaults.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kProbeVariable, "1");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        // LC_ALL outranks the LC_* variables and LANG, so values inherited from the caller's
        // environment cannot win over the row's locale.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        QProcess probe;
        probe.setProcessEnvironment(env);
        // The child is this same executable without arguments; only the environment variable tells
        // main to take the probe role.
        probe.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        // trimmed() drops the final newline, which would otherwise become a trailing space when
        // the lines are joined.
        const QString out = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        QCOMPARE(out.split('\n').join(' '), expected);
    }

    // The settings file is a FIFO, a link to a file of the user's elsewhere
    // or a huge file: the program neither waits nor reads it whole, and its
    // write replaces the entry by a file of its own, never touching the file
    // a link leads to.
    void hostileSettingsFile_data()
    {
        QTest::addColumn<QString>("entry");
        // True where the entry's content must not be taken over: a FIFO, directly or through a
        // link, and the huge file. False for the link to an ordinary small file, whose settings
        // must reappear in the new file.
        QTest::addColumn<bool>("skipped");
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("link to a file elsewhere") << "link" << false;
        QTest::newRow("link to a FIFO") << "link to fifo" << true;
        QTest::newRow("huge file") << "huge" << true;
    }

    // Puts the row's entry where the child expects its settings file, runs the child in write mode
    // and then examines both that path and the file outside. Everything lies below one temporary
    // home that is removed at the end of the row.
    void hostileSettingsFile()
    {
        QFETCH(QString, entry);
        QFETCH(bool, skipped);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Must be the path the child derives from the XDG_CONFIG_HOME set below, the same pattern
        // that initTestCase checks. At any other place the child would find no file and the row
        // would prove nothing.
        const QString file = home.path() + "/.config/ORVO/orvo-quillmark.conf";
        const QString outside = home.path() + "/outside/settings.conf";
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
        // The value 7 differs from the default of 4 and lies within the accepted range, so finding
        // it later shows that it was carried over from this file.
        const QByteArray outsideBytes = "[Grid]\nsubdivisions=7\n";
        {
            // The inner block closes the file, and so flushes the bytes, before the child can read
            // it.
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(outsideBytes);
        }
        const QByteArray fifo = QFile::encodeName(home.path() + "/outside/pipe");
        if (entry == "fifo") {
            // No process ever opens the write end, so an ordinary blocking open for reading would
            // never return. That is the wait this row and the linked one look for.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (entry == "link") {
            QVERIFY(QFile::link(outside, file));
        } else if (entry == "link to fifo") {
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            QVERIFY(QFile::link(QFile::decodeName(fifo), file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Equal to the address space limit set in runWriteProbe, so a child that tries to load
            // or map the whole file runs out of room.
            QVERIFY(f.resize(qint64(1) << 30)); // sparse: no disk used
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kWriteProbeVariable, "1");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        QProcess probe;
        probe.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        probe.start(QCoreApplication::applicationFilePath(), {});
        const bool finished = probe.waitForFinished(15000);
        // A child stuck on the FIFO is killed and reaped before the check below, because a failed
        // QVERIFY2 leaves the function at once and would skip the cleanup.
        if (!finished) {
            probe.kill();
            probe.waitForFinished();
        }
        QVERIFY2(finished, "the program waited on the settings file");
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        // Tighter than the 15 s wait above: a child that does finish, but only after 12 s for
        // instance, still fails here and reports its time.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed()) + " ms"));

        // The file elsewhere keeps its bytes; the settings went to a file of their own.
        QFile kept(outside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), outsideBytes);
        const QFileInfo written(file);
        // isFile() follows links and would also be true for a link to a regular file, so the link
        // is ruled out on its own.
        QVERIFY(!written.isSymLink());
        QVERIFY(written.isFile());
        // Far below the 1 GiB of the huge entry, so the file must be a new one and not the old one
        // with a few bytes changed.
        QVERIFY(written.size() < 4096);
        // A plain QSettings on the path reads what is on disk, independent of the store this
        // process runs.
        QSettings reread(file, QSettings::IniFormat);
        QCOMPARE(reread.value("Locale/units").toString(), QString("pt"));
        // What a readable file held is kept.
        QCOMPARE(reread.value("Grid/subdivisions").toString(), skipped ? QString() : QString("7"));
        // A skipped file is named; so is a link that was replaced.
        const QString err = QString::fromUtf8(probe.readAllStandardError());
        QVERIFY2(err.contains(file), qPrintable(err));
    }

    // The private working copies of running programs lie in the user's cache
    // folder. One that a program left behind when it crashed is removed by
    // the next start; one whose program still runs is kept.
    void abandonedWorkingCopiesRemoved()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString copies = home.path() + "/.cache/ORVO/orvo-quillmark";
        // Lists the folder anew at each call, hidden entries included, so a stray file beside the
        // working copies is noticed as well. A folder that does not exist gives an empty list.
        const auto folders = [copies] {
            return QDir(copies).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("XDG_CACHE_HOME", home.path() + "/.cache");
        // The three children share one environment and so one home and one cache; only the mode
        // changes between starts. QProcess keeps its own copy, so inserting the next mode does not
        // affect a child already started.
        const auto start = [&env](QProcess &probe, const char *mode) {
            env.insert(kWriteProbeVariable, mode);
            probe.setProcessEnvironment(env);
            probe.start(QCoreApplication::applicationFilePath(), {});
        };
        const auto finish = [](QProcess &probe) {
            QVERIFY(probe.waitForFinished(15000));
            QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
            QCOMPARE(probe.exitCode(), 0);
        };

        QProcess crashed;
        start(crashed, "abandon");
        finish(crashed);
        // The child that ended through _exit() leaves exactly one entry. This is the precondition
        // for the rest: without a leftover there would be nothing for the next start to remove.
        const QStringList left = folders();
        QCOMPARE(left.size(), 1);

        QProcess running;
        start(running, "hold");
        // Waits for the "ready" line, which is printed after Settings::init(). Listing the folder
        // earlier could still show the state before the leftover was removed and the new copy
        // made.
        QVERIFY(running.waitForReadyRead(15000));
        const QStringList held = folders();
        QCOMPARE(held.size(), 1);
        // One entry as before, but under another name: the leftover is gone and the running
        // program's own copy has taken its place. The count alone could not tell this from nothing
        // having happened.
        QVERIFY(held != left);

        // A third program starts and ends while the second still runs. Afterwards the list is
        // unchanged, so it removed its own copy and spared the one in use.
        QProcess other;
        start(other, "1");
        finish(other);
        QCOMPARE(folders(), held);

        // Closing the channel ends the child's readAll() with end of file, and it returns from
        // main in the normal way. Its copy must then be gone too, which leaves the folder empty.
        running.closeWriteChannel();
        finish(running);
        QCOMPARE(folders(), QStringList());
        QSettings written(home.path() + "/.config/ORVO/orvo-quillmark.conf", QSettings::IniFormat);
        QCOMPARE(written.value("Locale/units").toString(), QString("pt"));
    }

    // A cleaner removes the private working copy while the program runs:
    // the changes made next go over the settings saved before, not over an
    // empty store.
    void workingCopyRemovedWhileRunning()
    {
        // Stores two values and syncs them before the folder is removed, so the settings file is
        // the one place from which they can come back.
        Settings::setUnits(Units::pt());
        Settings::instance()->setValue("Grid/kept", "yes");
        Settings::syncFile();
        const QString working = Settings::instance()->fileName();
        // Also guards the next line: if both names were the same, removeRecursively() would delete
        // the folder of the settings file itself.
        QVERIFY(working != Settings::filePath());
        QVERIFY(QDir(QFileInfo(working).absolutePath()).removeRecursively());

        // Only the new key is set after the removal. If the store went on from an empty copy, this
        // sync would write a file with Grid/added alone and lose the unit and Grid/kept.
        Settings::instance()->setValue("Grid/added", "1");
        Settings::syncFile();
        QSettings reread(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(reread.value("Grid/kept").toString(), QString("yes"));
        QCOMPARE(reread.value("Grid/added").toString(), QString("1"));
        QCOMPARE(reread.value("Locale/units").toString(), QString("pt"));
        // The running store must have the old value as well, not just the file on disk.
        QCOMPARE(Settings::instance()->value("Grid/kept").toString(), QString("yes"));
    }

    // Defaults that do not depend on the locale, read while the store is empty. Those that do are
    // left to defaultsByLocale.
    void fixedDefaults()
    {
        QCOMPARE(Settings::interfaceLanguage(), QString("system"));
        QVERIFY(Settings::searchOtherPaperSizes());
        QVERIFY(Settings::searchAllCategories());
        QCOMPARE(Settings::searchCategoryList(), QStringList());
        // Compared with what Qt reports and not with a fixed name, so the test holds on any
        // machine, with or without a default printer.
        QCOMPARE(Settings::recentPrinter(), QPrinterInfo::defaultPrinterName());
        QCOMPARE(Settings::recentTemplateList(), QStringList());
        QCOMPARE(Settings::recentFileList(), QStringList());
        QCOMPARE(Settings::maxRecentFiles(), 5);
        QCOMPARE(Settings::gridSubdivisionCount(), 4);
        QCOMPARE(Settings::gridOrigin(), Settings::TOP_LEFT);
        QCOMPARE(Settings::templatePickerMode(), QListView::IconMode);
        QVERIFY(!Settings::softProofPreviewEnabled());
        QVERIFY(Settings::softProofBlackPointCompensation());
        QCOMPARE(Settings::softProofSourceIccPath(), QString());
        QCOMPARE(Settings::softProofDestinationIccPath(), QString());
        QCOMPARE(Settings::softProofRenderingIntent(), QString("relative-colorimetric"));
        QCOMPARE(Settings::prepressBleed().toString(Units::MM), QString("2mm"));
        QCOMPARE(Settings::prepressMargin().toString(Units::MM), QString("3mm"));
        QCOMPARE(Settings::prepressSafety().toString(Units::MM), QString("2mm"));
        // The comparison includes the order. "zh" is offered in the list although readRules and
        // setters expect it to end up as "zh_CN".
        QCOMPARE(Settings::supportedInterfaceLanguages(),
                 (QStringList{"system", "en", "fr", "it", "es", "de", "ja", "zh", "zh_CN"}));
        QCOMPARE(ColorManagement::supportedRenderingIntents(),
                 (QStringList{"relative-colorimetric", "perceptual", "saturation", "absolute-colorimetric"}));
    }

    // What the getters make of stored texts, as a user or an older version left them.
    void readRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        // Numbers are held to 1 to 16: 17 gives 16, and 0 and -3 give 1. Text that is no number
        // also ends at 1, not at the default of 4, which applies only when the key is absent.
        QTest::newRow("subdivisions 0") << "Grid/subdivisions" << QVariant(0) << "1";
        QTest::newRow("subdivisions 17") << "Grid/subdivisions" << QVariant(17) << "16";
        QTest::newRow("subdivisions -3") << "Grid/subdivisions" << QVariant(-3) << "1";
        QTest::newRow("subdivisions text") << "Grid/subdivisions" << QVariant("many") << "1";
        QTest::newRow("subdivisions 9") << "Grid/subdivisions" << QVariant(9) << "9";
        QTest::newRow("origin centre") << "Grid/origin" << QVariant("centre") << "center";
        QTest::newRow("origin top_left") << "Grid/origin" << QVariant("top_left") << "top_left";
        // Names match by exact case, and a name that does not match need not give the default.
        // "Icon" reads as list mode, while an absent key gives icon mode.
        QTest::newRow("view Icon") << "TemplatePicker/viewMode" << QVariant("Icon") << "list";
        QTest::newRow("view icon") << "TemplatePicker/viewMode" << QVariant("icon") << "icon";
        QTest::newRow("family ISO") << "Locale/preferedPageSizeFamily" << QVariant("ISO") << "us";
        QTest::newRow("family iso") << "Locale/preferedPageSizeFamily" << QVariant("iso") << "iso";
        QTest::newRow("intent Perceptual")
            << "ColorManagement/softProofRenderingIntent" << QVariant("Perceptual") << "relative-colorimetric";
        QTest::newRow("intent perceptual")
            << "ColorManagement/softProofRenderingIntent" << QVariant("perceptual") << "perceptual";
        // Surrounding blanks are dropped before the lookup and "zh" becomes "zh_CN", but case is
        // not adjusted, so "FR" falls back to "system".
        QTest::newRow("language padded") << "Locale/interfaceLanguage" << QVariant(" de ") << "de";
        QTest::newRow("language zh") << "Locale/interfaceLanguage" << QVariant("zh") << "zh_CN";
        QTest::newRow("language FR") << "Locale/interfaceLanguage" << QVariant("FR") << "system";
        QTest::newRow("language empty") << "Locale/interfaceLanguage" << QVariant("") << "system";
        QTest::newRow("units cm") << "Locale/units" << QVariant("cm") << "cm";
        // An unknown unit name reads as points, whatever the locale's own default is.
        QTest::newRow("units MM") << "Locale/units" << QVariant("MM") << "pt";
        // The unit in the stored text counts, not the user's current unit. 0.0787402 in * 25.4 is
        // 2.000001 mm, which prints as 2mm; 9 pt / 72 * 25.4 is 3.175 mm; 0.25 in is 6.35 mm.
        QTest::newRow("bleed in inches") << "Prepress/bleed" << QVariant("0.0787402in") << "2mm";
        QTest::newRow("margin in points") << "Prepress/margin" << QVariant("9pt") << "3.175mm";
        QTest::newRow("spacing in inches") << "Grid/spacing" << QVariant("0.25in") << "6.35mm";
    }

    // Writes the row's value straight into the store and reads it through the matching getter.
    // Going through a setter would normalise the value first and hide the read rule.
    void readRules()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        // Turns each getter's result into text, enums and lengths included, so one string column
        // can hold the expectation for every key.
        const QHash<QString, std::function<QString()>> getters = {
            {"Grid/subdivisions", [] { return QString::number(Settings::gridSubdivisionCount()); }},
            {"Grid/origin", [] { return QString(Settings::gridOrigin() == Settings::CENTER ? "center" : "top_left"); }},
            {"TemplatePicker/viewMode",
             [] { return QString(Settings::templatePickerMode() == QListView::IconMode ? "icon" : "list"); }},
            {"Locale/preferedPageSizeFamily",
             [] { return QString(Settings::preferedPageSizeFamily() == Settings::ISO ? "iso" : "us"); }},
            {"ColorManagement/softProofRenderingIntent", [] { return Settings::softProofRenderingIntent(); }},
            {"Locale/interfaceLanguage", [] { return Settings::interfaceLanguage(); }},
            {"Locale/units", [] { return Settings::units().toIdString(); }},
            {"Prepress/bleed", [] { return Settings::prepressBleed().toString(Units::MM); }},
            {"Prepress/margin", [] { return Settings::prepressMargin().toString(Units::MM); }},
            {"Grid/spacing", [] { return Settings::gridSpacing().toString(Units::MM); }},
        };
        // value() for a missing key returns an empty std::function, and calling that throws. The
        // check turns a row without a getter into an ordinary failure.
        QVERIFY(getters.contains(key));
        Settings::instance()->setValue(key, stored);
        QCOMPARE(getters.value(key)(), expected);
    }

    // Each setter writes its key by the write rule and announces every call,
    // changed or not; the recent printer is the one that stays silent.
    void setters_data()
    {
        QTest::addColumn<QString>("units");    // user's units before the call, empty: none stored
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected"); // invalid: key removed
        QTest::addColumn<int>("emits");
        const QVariant removed;
        // The row names double as the lookup keys in setters(), so a new row needs an entry of
        // exactly the same name in its table of calls.
        QTest::newRow("setUnits") << "" << "Locale/units" << QVariant("in") << 1;
        QTest::newRow("setInterfaceLanguage padded") << "" << "Locale/interfaceLanguage" << QVariant("fr") << 1;
        QTest::newRow("setInterfaceLanguage zh") << "" << "Locale/interfaceLanguage" << QVariant("zh_CN") << 1;
        QTest::newRow("setInterfaceLanguage FR") << "" << "Locale/interfaceLanguage" << QVariant("system") << 1;
        QTest::newRow("setInterfaceLanguage xx") << "" << "Locale/interfaceLanguage" << QVariant("system") << 1;
        QTest::newRow("setPreferedPageSizeFamily ISO") << "" << "Locale/preferedPageSizeFamily" << QVariant("iso") << 1;
        QTest::newRow("setPreferedPageSizeFamily US") << "" << "Locale/preferedPageSizeFamily" << QVariant("us") << 1;
        // Booleans are expected as text because check() compares strings; a bool and its stored
        // text "false" then count as equal.
        QTest::newRow("setSearchIsoPaperSizes") << "" << "Search/isoPaperSizes" << QVariant("false") << 1;
        QTest::newRow("setSearchUsPaperSizes") << "" << "Search/usPaperSizes" << QVariant("true") << 1;
        QTest::newRow("setSearchOtherPaperSizes") << "" << "Search/otherPaperSizes" << QVariant("false") << 1;
        QTest::newRow("setSearchAllCategories") << "" << "Search/allCategories" << QVariant("false") << 1;
        QTest::newRow("setSearchCategoryList")
            << "" << "Search/categoryList" << QVariant(QStringList{"mail", "cd-dvd"}) << 1;
        QTest::newRow("setRecentPrinter") << "" << "Recent/printer" << QVariant("Office") << 0;
        // The same 5 mm is written in the user's unit with six significant digits: 5 / 25.4 gives
        // 0.19685in, and 5 / 25.4 * 72 gives 14.1732pt.
        QTest::newRow("setGridSpacing in inches") << "in" << "Grid/spacing" << QVariant("0.19685in") << 1;
        QTest::newRow("setGridSpacing in points") << "pt" << "Grid/spacing" << QVariant("14.1732pt") << 1;
        QTest::newRow("resetGridSpacing") << "" << "Grid/spacing" << removed << 1;
        // The setter applies the same bounds as the getter, so 40 is already stored as 16 and 0 as
        // 1.
        QTest::newRow("setGridSubdivisionCount 40") << "" << "Grid/subdivisions" << QVariant("16") << 1;
        QTest::newRow("setGridSubdivisionCount 0") << "" << "Grid/subdivisions" << QVariant("1") << 1;
        QTest::newRow("setGridSubdivisionCount 7") << "" << "Grid/subdivisions" << QVariant("7") << 1;
        QTest::newRow("resetGridSubdivisionCount") << "" << "Grid/subdivisions" << removed << 1;
        QTest::newRow("setGridOrigin CENTER") << "" << "Grid/origin" << QVariant("center") << 1;
        QTest::newRow("setGridOrigin TOP_LEFT") << "" << "Grid/origin" << QVariant("top_left") << 1;
        QTest::newRow("setTemplatePickerMode list") << "" << "TemplatePicker/viewMode" << QVariant("list") << 1;
        QTest::newRow("setTemplatePickerMode icon") << "" << "TemplatePicker/viewMode" << QVariant("icon") << 1;
        QTest::newRow("setSoftProofPreviewEnabled")
            << "" << "ColorManagement/softProofPreviewEnabled" << QVariant("true") << 1;
        QTest::newRow("setSoftProofBlackPointCompensation")
            << "" << "ColorManagement/softProofBlackPointCompensation" << QVariant("false") << 1;
        QTest::newRow("setSoftProofSourceIccPath")
            << "" << "ColorManagement/softProofSourceIccPath" << QVariant("/icc/src.icc") << 1;
        QTest::newRow("setSoftProofDestinationIccPath")
            << "" << "ColorManagement/softProofDestinationIccPath" << QVariant("/icc/dst.icc") << 1;
        QTest::newRow("setSoftProofRenderingIntent saturation")
            << "" << "ColorManagement/softProofRenderingIntent" << QVariant("saturation") << 1;
        QTest::newRow("setSoftProofRenderingIntent Perceptual")
            << "" << "ColorManagement/softProofRenderingIntent" << QVariant("relative-colorimetric") << 1;
        // A negative length is stored as zero in the user's unit, -1 mm as 0mm. In the next rows 9
        // pt becomes 3.175mm, and 2 mm becomes 0.0787402in.
        QTest::newRow("setPrepressBleed negative") << "mm" << "Prepress/bleed" << QVariant("0mm") << 1;
        QTest::newRow("setPrepressMargin") << "mm" << "Prepress/margin" << QVariant("3.175mm") << 1;
        QTest::newRow("setPrepressSafety in inches") << "in" << "Prepress/safety" << QVariant("0.0787402in") << 1;
        // The list already holds this path before the call, so the single entry expected here also
        // shows that adding it again makes no duplicate.
        QTest::newRow("addToRecentFileList") << "" << "Recent/files" << QVariant(QStringList{"/p/a.orvo"}) << 1;
        QTest::newRow("removeFromRecentFileList") << "" << "Recent/files" << QVariant(QStringList{}) << 1;
        QTest::newRow("addToRecentTemplateList")
            << "" << "Recent/templates" << QVariant(QStringList{"Avery 5160"}) << 1;
    }

    // Looks up the call by the row's name, prepares the store, then runs the call twice and checks
    // value and signal count after each run. Finally it syncs and reads the file afresh.
    void setters()
    {
        QFETCH(QString, units);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        QFETCH(int, emits);
        const QHash<QString, std::function<void()>> calls = {
            {"setUnits", [] { Settings::setUnits(Units::in()); }},
            {"setInterfaceLanguage padded", [] { Settings::setInterfaceLanguage("  fr\t"); }},
            {"setInterfaceLanguage zh", [] { Settings::setInterfaceLanguage("zh"); }},
            {"setInterfaceLanguage FR", [] { Settings::setInterfaceLanguage("FR"); }},
            {"setInterfaceLanguage xx", [] { Settings::setInterfaceLanguage("xx"); }},
            {"setPreferedPageSizeFamily ISO", [] { Settings::setPreferedPageSizeFamily(Settings::ISO); }},
            {"setPreferedPageSizeFamily US", [] { Settings::setPreferedPageSizeFamily(Settings::US); }},
            {"setSearchIsoPaperSizes", [] { Settings::setSearchIsoPaperSizes(false); }},
            {"setSearchUsPaperSizes", [] { Settings::setSearchUsPaperSizes(true); }},
            {"setSearchOtherPaperSizes", [] { Settings::setSearchOtherPaperSizes(false); }},
            {"setSearchAllCategories", [] { Settings::setSearchAllCategories(false); }},
            {"setSearchCategoryList", [] { Settings::setSearchCategoryList({"mail", "cd-dvd"}); }},
            {"setRecentPrinter", [] { Settings::setRecentPrinter("Office"); }},
            {"setGridSpacing in inches", [] { Settings::setGridSpacing(Distance::mm(5)); }},
            {"setGridSpacing in points", [] { Settings::setGridSpacing(Distance::mm(5)); }},
            {"resetGridSpacing", [] { Settings::resetGridSpacing(); }},
            {"setGridSubdivisionCount 40", [] { Settings::setGridSubdivisionCount(40); }},
            {"setGridSubdivisionCount 0", [] { Settings::setGridSubdivisionCount(0); }},
            {"setGridSubdivisionCount 7", [] { Settings::setGridSubdivisionCount(7); }},
            {"resetGridSubdivisionCount", [] { Settings::resetGridSubdivisionCount(); }},
            {"setGridOrigin CENTER", [] { Settings::setGridOrigin(Settings::CENTER); }},
            {"setGridOrigin TOP_LEFT", [] { Settings::setGridOrigin(Settings::TOP_LEFT); }},
            {"setTemplatePickerMode list", [] { Settings::setTemplatePickerMode(QListView::ListMode); }},
            {"setTemplatePickerMode icon", [] { Settings::setTemplatePickerMode(QListView::IconMode); }},
            {"setSoftProofPreviewEnabled", [] { Settings::setSoftProofPreviewEnabled(true); }},
            {"setSoftProofBlackPointCompensation", [] { Settings::setSoftProofBlackPointCompensation(false); }},
            {"setSoftProofSourceIccPath", [] { Settings::setSoftProofSourceIccPath("/icc/src.icc"); }},
            {"setSoftProofDestinationIccPath", [] { Settings::setSoftProofDestinationIccPath("/icc/dst.icc"); }},
            {"setSoftProofRenderingIntent saturation", [] { Settings::setSoftProofRenderingIntent("saturation"); }},
            {"setSoftProofRenderingIntent Perceptual", [] { Settings::setSoftProofRenderingIntent("Perceptual"); }},
            {"setPrepressBleed negative", [] { Settings::setPrepressBleed(Distance::mm(-1)); }},
            {"setPrepressMargin", [] { Settings::setPrepressMargin(Distance::pt(9)); }},
            {"setPrepressSafety in inches", [] { Settings::setPrepressSafety(Distance::mm(2)); }},
            {"addToRecentFileList", [] { Settings::addToRecentFileList("/p/a.orvo"); }},
            {"removeFromRecentFileList", [] { Settings::removeFromRecentFileList("/p/a.orvo"); }},
            {"addToRecentTemplateList", [] { Settings::addToRecentTemplateList("Avery 5160"); }},
        };
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(calls.contains(tag));

        Settings *store = Settings::instance();
        // Only the length rows name a unit, since their setters write in the user's unit. It goes
        // straight into the store, and before the spy exists, so it cannot add to the count.
        if (!units.isEmpty())
            store->setValue("Locale/units", units);
        // Something stored beforehand, so removal and list edits show.
        if (!expected.isValid() || key == "Recent/files")
            store->setValue(key, key == "Recent/files" ? QVariant(QStringList{"/p/a.orvo"}) : QVariant("42"));

        // Created after the preparation above, so it counts only signals from the call under test.
        QSignalSpy spy(store, &Settings::changed);
        calls.value(tag)();
        QCOMPARE(spy.count(), emits);
        // Picks the comparison by the kind of expectation: an invalid variant means the key must
        // be gone, a list is compared as a list, and the rest as text, so that a number 16 matches
        // "16".
        const auto check = [&] {
            if (!expected.isValid())
                QVERIFY(!store->contains(key));
            else if (expected.userType() == QMetaType::QStringList)
                QCOMPARE(store->value(key).toStringList(), expected.toStringList());
            else
                QCOMPARE(store->value(key).toString(), expected.toString());
        };
        check();

        // Again with the same value: stored the same and announced again.
        calls.value(tag)();
        // The spy keeps counting over both calls, hence twice the number. For the recent printer
        // both sides stay 0.
        QCOMPARE(spy.count(), 2 * emits);
        check();

        // The value survives a write to the settings file and a fresh read.
        Settings::syncFile();
        QSettings reread(Settings::filePath(), QSettings::IniFormat);
        // Only single values are compared in the file; lists and removed keys have been checked in
        // the store above.
        if (expected.isValid() && expected.userType() != QMetaType::QStringList)
            QCOMPARE(reread.value(key).toString(), expected.toString());
    }

    // Follows the list through its rules: newest first, at most five, no duplicates. Six additions
    // leave 6 to 2, with the oldest pushed out.
    void recentFileList()
    {
        for (int i = 1; i <= 6; ++i)
            Settings::addToRecentFileList(QString("/p/%1.orvo").arg(i));
        QCOMPARE(Settings::recentFileList(),
                 (QStringList{"/p/6.orvo", "/p/5.orvo", "/p/4.orvo", "/p/3.orvo", "/p/2.orvo"}));

        // Adding a path already in the list moves it to the front; the others keep their order and
        // nothing drops out.
        Settings::addToRecentFileList("/p/4.orvo");
        QCOMPARE(Settings::recentFileList(),
                 (QStringList{"/p/4.orvo", "/p/6.orvo", "/p/5.orvo", "/p/3.orvo", "/p/2.orvo"}));

        Settings::removeFromRecentFileList("/p/5.orvo");
        // Removing a path that is not in the list changes nothing.
        Settings::removeFromRecentFileList("/p/missing.orvo");
        QCOMPARE(Settings::recentFileList(), (QStringList{"/p/4.orvo", "/p/6.orvo", "/p/3.orvo", "/p/2.orvo"}));

        // The getter gives the stored list as it is, also a longer one.
        const QStringList seven{"a", "b", "c", "d", "e", "f", "g"};
        Settings::instance()->setValue("Recent/files", seven);
        QCOMPARE(Settings::recentFileList(), seven);
        // The limit is applied on adding, not on reading. "b" moves to the front of the seven,
        // giving b a c d e f g, and the cut to five drops f and g.
        Settings::addToRecentFileList("b");
        QCOMPARE(Settings::recentFileList(), (QStringList{"b", "a", "c", "d", "e"}));
    }

    // Templates follow the same rules as files but with room for ten: of twelve additions, 12 down
    // to 3 remain.
    void recentTemplateList()
    {
        for (int i = 1; i <= 12; ++i)
            Settings::addToRecentTemplateList(QString("Vendor %1").arg(i));
        QStringList expected;
        for (int i = 12; i >= 3; --i)
            expected << QString("Vendor %1").arg(i);
        QCOMPARE(Settings::recentTemplateList(), expected);

        // "Vendor 3" is the last entry, the next to fall out. Adding it again must bring it to the
        // front without pushing out another or leaving a second copy at the end.
        Settings::addToRecentTemplateList("Vendor 3");
        QCOMPARE(Settings::recentTemplateList().size(), 10);
        QCOMPARE(Settings::recentTemplateList().first(), QString("Vendor 3"));
        QCOMPARE(Settings::recentTemplateList().count("Vendor 3"), 1);
    }

    void recentPrinterIsStored()
    {
        Settings::setRecentPrinter("Label Printer");
        QCOMPARE(Settings::recentPrinter(), QString("Label Printer"));
        // Once stored, an empty name is returned as it is; the system's default printer stands in
        // only while the key is absent.
        Settings::setRecentPrinter(QString());
        QCOMPARE(Settings::recentPrinter(), QString());
    }

    // A length written in one unit and read back keeps six significant digits.
    void lengthsRoundTrip()
    {
        Settings::setUnits(Units::in());
        // 3 mm is 0.1181102 in, stored as 0.11811in. Read back, that is 2.999994 mm, an error of
        // about 0.000006 mm and well within the tolerance.
        Settings::setPrepressMargin(Distance::mm(3));
        QCOMPARE(storedText("Prepress/margin"), QString("0.11811in"));
        QVERIFY(qAbs(Settings::prepressMargin().mm() - 3.0) < 1e-4);
        // 9 pt is exactly 0.125 in, so no digits are lost and the value comes back as 9.
        Settings::setGridSpacing(Distance::pt(9));
        QCOMPARE(storedText("Grid/spacing"), QString("0.125in"));
        QCOMPARE(Settings::gridSpacing().pt(), 9.0);
    }
};

// The child roles are settled before anything else is built: they create their own
// QCoreApplication, of which a process may have only one, and must see the environment just as the
// parent set it. A variable set to an empty value counts as not set.
int main(int argc, char *argv[])
{
    if (!qgetenv(kProbeVariable).isEmpty())
        return runProbe(argc, argv);
    if (!qgetenv(kWriteProbeVariable).isEmpty())
        return runWriteProbe(argc, argv);

    // Built before the application and destroyed after it, so it is in place for as long as the
    // application and the tests run.
    orvo::test::TestEnvironment environment;
    QApplication app(argc, argv);
    // Set before the tests run, because initTestCase starts the store and expects these names in
    // it and in the path of its file.
    app.setOrganizationName("ORVO");
    app.setApplicationName("orvo-quillmark");
    TestSettings test;
    // Part of what QTEST_MAIN would do. That macro cannot be used here, as its main would leave no
    // room for the child roles.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
