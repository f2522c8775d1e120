// The batch renderer writing its output as an ordinary user does: into a
// folder that may be written but not listed, with the temporary folder
// read-only or missing, from a read-only working folder, under every name
// length the file system takes, and with the system's reason when it cannot.
// No copy of the output lies anywhere but in the target's folder, none is
// readable by others while it is written, and a run that is killed leaves
// nothing behind.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/TestMain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvo::test;

namespace {

// The user the renderer runs as when the test runs as root.
constexpr uid_t kUser = 4261;

// The effective user id decides this, since it is what permits chown and the change of user.
// giveToUser, setUp and initTestCase take their root-only steps by it; without root the renderer
// runs as whoever runs the test.
bool asRoot()
{
    return ::geteuid() == 0;
}

// chmod sets the bits exactly as given, whereas the mode of a newly made folder passes through the
// umask. That is why makeFolders sets each mode here.
bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Without root there is nothing to hand over: what the test creates already belongs to the user
// the renderer runs as, so this counts as success and callers can chain it.
bool giveToUser(const QString &path)
{
    return !asRoot() || ::chown(QFile::encodeName(path).constData(), kUser, kUser) == 0;
}

// Every entry below `root` as a relative path (folders end in "/"), folders
// that may not be listed included.
void collect(const QString &root, const QString &folder, QStringList &names)
{
    struct stat status;
    const QByteArray native = QFile::encodeName(folder);
    // A folder that cannot be examined adds no names, so a missing folder and an empty one give
    // the same listing.
    if (::stat(native.constData(), &status) != 0)
        return;
    // Listing takes the owner's read and enter bits together. The drop box has 0300, and 0300 &
    // 0500 is 0100, so it counts as closed; 0555 & 0500 is 0500, which is open.
    const bool closed = (status.st_mode & 0500) != 0500;
    if (closed)
        setMode(folder, status.st_mode | 0700);
    // Hidden and System bring in dot files, dangling links, sockets and the like. Without them a
    // leftover under a hidden temporary name would go unnoticed by the tests.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The old mode comes back before anything else happens, so the renderer meets the folder as
    // makeFolders left it. The mask drops the file type bits that stat reports along with the
    // permissions.
    if (closed)
        setMode(folder, status.st_mode & 07777);
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        const QFileInfo info(path);
        // A link to a folder is noted as a plain name and not entered, so a loop of links cannot
        // make this recurse without end.
        if (info.isDir() && !info.isSymLink()) {
            names << QDir(root).relativeFilePath(path) + QLatin1Char('/');
            collect(root, path, names);
        } else {
            names << QDir(root).relativeFilePath(path);
        }
    }
}

QStringList listing(const QString &root)
{
    QStringList names;
    collect(root, root, names);
    // Spool names tell their time and a random id.
    names.replaceInStrings(QRegularExpression(QStringLiteral("\\d{8}T\\d{9}Z-file-spool-[0-9a-f-]{36}")),
                           QStringLiteral("STAMPED"));
    // Sorting comes after the replacement, because "STAMPED" sorts elsewhere than the digits it
    // stands in for. The tests compare whole lists, so the order must not depend on the time of
    // the run.
    names.sort();
    return names;
}

// Compares names alone, so a file whose content was replaced does not show up; callers check
// content separately. With the two arguments swapped it yields the entries that have disappeared.
QStringList added(const QStringList &before, const QStringList &after)
{
    QStringList names;
    for (const QString &name : after) {
        if (!before.contains(name))
            names << name;
    }
    return names;
}

struct OpenFile
{
    QString path; // "/folder/#inode (deleted)" for a file without a name
    mode_t mode = 0;
    qint64 size = 0;
};

// The regular files that process `pid` holds open below `folder`.
QList<OpenFile> openFilesBelow(qint64 pid, const QString &folder)
{
    // The kernel shows each open descriptor as a link under /proc. A process that has ended, or
    // whose descriptors may not be read, gives an empty list rather than an error, so callers must
    // check that they saw something.
    QList<OpenFile> files;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = fds + QLatin1Char('/') + fd;
        const QString target = QFile::symLinkTarget(path);
        struct stat status;
        // The slash keeps a folder "out" from matching "out2". stat goes through the descriptor's
        // link and not the target text, because that reaches the open file even when it has no
        // name. A descriptor closed since the listing fails here and is skipped.
        if (target.startsWith(folder + QLatin1Char('/')) && ::stat(QFile::encodeName(path).constData(), &status) == 0
            && S_ISREG(status.st_mode))
            files.append({target, mode_t(status.st_mode & 07777), qint64(status.st_size)});
    }
    return files;
}

} // namespace

// All cases share one temporary folder holding the projects and the home; initTestCase fills it
// once. Each case then calls makeFolders with its own name from caseFolder, which points mWork at
// a fresh set of folders, so that the listings of one case hold nothing of another. The tests list
// those folders, run the renderer through setUp, and list them again.
class TestBatchOutputFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Lies beside the case folders, not in them, so what the renderer keeps in its home does not
    // appear in the listings.
    QString mHome;
    QString mFull; // a tmpfs with no room left, or empty when none can be mounted
    QString mWork; // the folders of the current case

    // Valid once makeFolders has set mWork, and it always refers to the latest case.
    QString path(const QString &name) const { return mWork + QLatin1Char('/') + name; }

    static QString caseFolder(const char *prefix)
    {
        // Each run of other characters becomes a single dash, so prefix "case" with the tag "drop
        // box, PDF" gives "case-drop-box-PDF".
        return QLatin1String(prefix) + QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    }

    // The renderer as the user, with `tmpdir` as its temporary folder.
    void setUp(QProcess &process, const QStringList &arguments, const QString &tmpdir, const QString &workDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Keeps the system's error texts in English, which outcomes compares word for word, and
        // makes file names UTF-8, which the row with two-byte characters relies on.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("HOME"), mHome);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), mHome + QStringLiteral("/runtime"));
        // With these unset, the XDG folders fall back to places below the HOME set above, and
        // inherited logging rules cannot add lines to the error output.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_LOGGING_RULES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("TMPDIR"), tmpdir);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workDir);
        process.setStandardInputFile(QProcess::nullDevice());
        QStringList command{QStringLiteral(ORVO_BATCH_PROGRAM)};
        command += arguments;
        // setpriv replaces itself with the renderer, so the process id stays the same.
        // --clear-groups drops root's supplementary groups, which could otherwise open folders
        // meant to be closed, and "--" keeps the renderer's own options, such as -o, from being
        // read as setpriv's.
        if (asRoot())
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kUser),
                                  QStringLiteral("--regid=%1").arg(kUser), QStringLiteral("--clear-groups"),
                                  QStringLiteral("--")}
                + command;
        // takeFirst also removes the program from the list, so what is left for the next line is
        // exactly its arguments.
        process.setProgram(command.takeFirst());
        process.setArguments(command);
    }

    BatchRun runAsUser(const QStringList &arguments, const QString &tmpdir, const QString &workDir)
    {
        QProcess process;
        setUp(process, arguments, tmpdir, workDir);
        process.start();
        BatchRun run;
        // When the start or the end takes too long, the result goes back with its initial values,
        // and the QProcess destructor kills a process that is still running.
        if (!process.waitForStarted(30000) || !process.waitForFinished(120000))
            return run;
        // A run ended by a signal gets -2, which no normal exit can give, as exit codes lie
        // between 0 and 255.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.err = process.readAllStandardError();
        return run;
    }

    // The folders of one case, each the user's: out (open), box (a drop
    // box: written, not listed), ro (read-only, holding keep.pdf), tmp (the
    // usual shared temporary folder), rotmp (read-only), rocwd (a read-only
    // working folder), spool-ro (read-only) and the file "file".
    bool makeFolders(const QString &name)
    {
        mWork = mDir.filePath(name);
        // The empty name stands for the case's folder itself. It comes first, so it exists and
        // belongs to the user before the folders inside it are made.
        const QList<QPair<const char *, mode_t>> folders{{"", 0755},    {"out", 0755},   {"box", 0300},
                                                         {"ro", 0555},  {"tmp", 01777}, {"rotmp", 0555},
                                                         {"rocwd", 0555}, {"spool-ro", 0555}, {"priv", 0700}};
        for (const auto &folder : folders) {
            const QString at = folder.first[0] ? path(QLatin1String(folder.first)) : mWork;
            if (!QDir().mkpath(at) || !giveToUser(at))
                return false;
        }
        // Files are written while the folders still have their default modes. Once "ro" is 0555, a
        // test that does not run as root could not create keep.pdf in it.
        if (!writeFile(path("ro/keep.pdf"), "keep") || !writeFile(path("file"), "a file") || !giveToUser(path("ro/keep.pdf"))
            || !giveToUser(path("file")))
            return false;
        // Modes come last, after everything is created and given away, since some of them forbid
        // further writing.
        for (const auto &folder : folders) {
            if (!setMode(folder.first[0] ? path(QLatin1String(folder.first)) : mWork, folder.second))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // QTemporaryDir creates its folder for the owner alone, so the other user could not get
        // through it to any case folder.
        QVERIFY(setMode(mDir.path(), 0755));
        mHome = mDir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(mHome + QStringLiteral("/runtime")));
        QVERIFY(giveToUser(mHome) && giveToUser(mHome + QStringLiteral("/runtime")));
        // Qt expects the runtime folder to belong to the user with mode 0700 and warns on the
        // error output otherwise.
        QVERIFY(setMode(mHome + QStringLiteral("/runtime"), 0700));

        // Twelve labels, and three thousand for a render that takes a while.
        QByteArray few = "name\n";
        for (int i = 0; i < 12; ++i)
            few += "Item " + QByteArray::number(i) + "\n";
        QByteArray many = "name\n";
        // Counting from 100000 gives every label a six-digit number, so all rows have the same
        // length.
        for (int i = 0; i < 3000; ++i)
            many += "Item " + QByteArray::number(100000 + i) + "\n";
        QVERIFY(writeFile(mDir.filePath("few.csv"), few));
        QVERIFY(writeFile(mDir.filePath("many.csv"), many));
        ProjectSpec spec;
        spec.text = QStringLiteral("Label ${name}");
        spec.barcodeData = QStringLiteral("${name}");
        spec.mergeType = QStringLiteral("Text/Comma/Line1Keys");
        spec.mergeFile = mDir.filePath("few.csv");
        QVERIFY(writeProject(mDir.filePath("few.orvo"), spec));
        // The same project is written again with just the merge file changed, so "few" and "many"
        // differ in nothing but the number of labels.
        spec.mergeFile = mDir.filePath("many.csv");
        QVERIFY(writeProject(mDir.filePath("many.orvo"), spec));

        QVERIFY(makeFolders(QStringLiteral("probe")));
        // A cheap run that shows whether the other user can reach and start the program at all.
        // Skipping from initTestCase skips every test of the class, instead of failing each one
        // for the same reason.
        const BatchRun probe = runAsUser({QStringLiteral("--version")}, path("tmp"), mWork);
        if (probe.exitCode != 0)
            QSKIP("the renderer cannot be run as another user here (a folder on its way is closed)");
        // A full disk of the user's.
        const QString full = mDir.filePath(QStringLiteral("full"));
        if (asRoot() && mountFullFileSystem(full)) {
            mFull = full;
            // Given away after mounting, because the mounted file system has an owner of its own.
            // Otherwise the full disk rows would fail for lack of permission and not for lack of
            // space.
            QVERIFY(giveToUser(full) && giveToUser(full + QStringLiteral("/spool")));
        }
    }

    void cleanupTestCase()
    {
        // MNT_DETACH takes the mount out of the tree even if something still uses it. This has to
        // happen before mDir removes its folder, which cannot be deleted while something is
        // mounted in it.
        if (!mFull.isEmpty())
            ::umount2(QFile::encodeName(mFull).constData(), MNT_DETACH);
    }

    // One run each: what it ends with, and every entry it adds to the case's
    // folders (the temporary folders included; {w} is the case's folder,
    // {full} a full disk). A case without a message ends well.
    void outcomes_data()
    {
        // tmpdir and workDir are names inside the case's folder, and an empty workDir means that
        // folder itself. "gone" is a name makeFolders never creates, which makes the temporary
        // folder a missing one.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("tmpdir");
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("created");

        // %1 and %2 are filled in row by row here, while {w} stays until outcomes expands it,
        // because the case's folder does not exist yet when the table is built.
        const QString out = QStringLiteral("could not write output file \"{w}/%1\": %2");
        const QString spool = QStringLiteral("could not spool rendered output: \"%1 '{w}/%2': %3\"");
        const QStringList spooled{QStringLiteral("STAMPED.pdf"), QStringLiteral("STAMPED.pdf.job.json")};
        const auto in = [](const QString &folder, const QStringList &names) {
            QStringList paths;
            for (const QString &name : names)
                paths << folder + QLatin1Char('/') + name;
            return paths;
        };

        QTest::newRow("drop box, PDF") << QStringList{"-o", "{w}/box/a.pdf"} << "tmp" << "" << "" << QStringList{"box/a.pdf"};
        QTest::newRow("drop box, printer file") << QStringList{"-o", "{w}/box/a.prn"} << "tmp" << "" << ""
                                                << QStringList{"box/a.prn"};
        QTest::newRow("drop box, spool") << QStringList{"-o", "{w}/out/a.pdf", "--file-spool-dir", "{w}/box"} << "tmp" << ""
                                         << "" << QStringList{"out/a.pdf"} + in("box", spooled);
        // This row passes no project: the job file behind {job} names the template itself, so
        // outcomes adds none.
        QTest::newRow("drop box, job spooled")
            << QStringList{"--automation-job", "{job}", "-o", "{w}/box/a.pdf", "--file-spool-dir", "{w}/box"} << "tmp" << ""
            << "" << in("box", QStringList{"a.pdf"} + spooled);
        QTest::newRow("temporary folder read-only, printer file") << QStringList{"-o", "{w}/out/a.zpl"} << "rotmp" << ""
                                                                  << "" << QStringList{"out/a.zpl"};
        QTest::newRow("temporary folder read-only, PDF") << QStringList{"-o", "{w}/out/a.pdf"} << "rotmp" << "" << ""
                                                         << QStringList{"out/a.pdf"};
        QTest::newRow("temporary folder missing, printer file") << QStringList{"-o", "{w}/out/a.zpl"} << "gone" << ""
                                                                << "" << QStringList{"out/a.zpl"};
        QTest::newRow("temporary folder missing, from a read-only working folder")
            << QStringList{"-o", "{w}/out/a.prn"} << "gone" << "rocwd" << "" << QStringList{"out/a.prn"};
        QTest::newRow("relative name from the working folder, temporary folder missing")
            << QStringList{"-o", "a.zpl"} << "gone" << "out" << "" << QStringList{"out/a.zpl"};

        // The number before L is the length without the four bytes of the suffix: 196 + 4 = 200,
        // and 251 + 4 = 255, the longest name usual Linux file systems take. l256 is one byte more
        // and must be refused.
        const QString l200 = QString(196, QLatin1Char('L')) + ".pdf";
        const QString l236 = QString(232, QLatin1Char('L')) + ".pdf";
        const QString l255 = QString(251, QLatin1Char('L')) + ".pdf";
        // 125 characters of two bytes make 250, and "x.pdf" adds five, which is 255 bytes in only
        // 130 characters. A limit counted in characters would go wrong here.
        const QString u255 = QString(125, QChar(0xe9)) + "x.pdf"; // two bytes each
        const QString z255 = QString(251, QLatin1Char('Z')) + ".zpl";
        const QString l256 = QString(252, QLatin1Char('L')) + ".pdf";
        QTest::newRow("name of 200 bytes") << QStringList{"-o", "{w}/out/" + l200} << "tmp" << "" << ""
                                           << QStringList{"out/" + l200};
        QTest::newRow("name of 236 bytes") << QStringList{"-o", "{w}/out/" + l236} << "tmp" << "" << ""
                                           << QStringList{"out/" + l236};
        QTest::newRow("name of 255 bytes") << QStringList{"-o", "{w}/out/" + l255} << "tmp" << "" << ""
                                           << QStringList{"out/" + l255};
        QTest::newRow("name of 255 bytes in two-byte characters") << QStringList{"-o", "{w}/out/" + u255} << "tmp" << ""
                                                                  << "" << QStringList{"out/" + u255};
        QTest::newRow("printer file name of 255 bytes") << QStringList{"-o", "{w}/out/" + z255} << "tmp" << "" << ""
                                                        << QStringList{"out/" + z255};
        // Nothing is listed as created because the name was there before the run; outcomes checks
        // the new content itself.
        QTest::newRow("replacing a file of 255 bytes") << QStringList{"-o", "{w}/out/" + l255} << "tmp" << "" << ""
                                                       << QStringList();

        QTest::newRow("name of 256 bytes") << QStringList{"-o", "{w}/out/" + l256} << "tmp" << ""
                                           << out.arg("out/" + l256, "File name too long.") << QStringList();
        QTest::newRow("read-only folder") << QStringList{"-o", "{w}/ro/keep.pdf"} << "tmp" << ""
                                          << out.arg("ro/keep.pdf", "Permission denied.") << QStringList();
        QTest::newRow("read-only folder, printer file") << QStringList{"-o", "{w}/ro/a.zpl"} << "tmp" << ""
                                                        << out.arg("ro/a.zpl", "Permission denied.") << QStringList();
        QTest::newRow("missing folder") << QStringList{"-o", "{w}/out/missing/a.pdf"} << "tmp" << ""
                                        << out.arg("out/missing/a.pdf", "No such file or directory.") << QStringList();
        QTest::newRow("folder that is a file") << QStringList{"-o", "{w}/file/a.pdf"} << "tmp" << ""
                                               << out.arg("file/a.pdf", "Not a directory.") << QStringList();
        // The output is finished before it is spooled, so a failing spool folder ends the run with
        // an error but leaves the whole output in place.
        QTest::newRow("read-only spool folder")
            << QStringList{"-o", "{w}/out/a.pdf", "--file-spool-dir", "{w}/spool-ro"} << "tmp" << ""
            << spool.arg("Could not copy print file into spool directory.", "spool-ro", "Permission denied.")
            << QStringList{"out/a.pdf"};
        QTest::newRow("spool folder below a file")
            << QStringList{"-o", "{w}/out/a.pdf", "--file-spool-dir", "{w}/file/spool"} << "tmp" << ""
            << spool.arg("Could not create file print spool directory.", "file/spool", "Not a directory.")
            << QStringList{"out/a.pdf"};
        QTest::newRow("spool folder made with the folders above it")
            << QStringList{"-o", "{w}/out/a.pdf", "--file-spool-dir", "{w}/out/spool/deeper"} << "tmp" << "" << ""
            << QStringList{"out/a.pdf", "out/spool/", "out/spool/deeper/"} + in("out/spool/deeper", spooled);

        const QString full = QStringLiteral("could not write output file \"{full}/%1\": No space left on device.");
        QTest::newRow("full disk, PDF") << QStringList{"-o", "{full}/a.pdf"} << "tmp" << "" << full.arg("a.pdf")
                                        << QStringList();
        QTest::newRow("full disk, printer file") << QStringList{"-o", "{full}/a.zpl"} << "tmp" << ""
                                                 << full.arg("a.zpl") << QStringList();
        // The output goes to the ordinary disk and just the spool copy meets the full one, so
        // a.pdf must still be complete.
        QTest::newRow("full disk, spool")
            << QStringList{"-o", "{w}/out/a.pdf", "--file-spool-dir", "{full}/spool"} << "tmp" << ""
            << "could not spool rendered output: \"Could not copy print file into spool directory. '{full}/spool': No "
               "space left on device.\""
            << QStringList{"out/a.pdf"};
    }

    void outcomes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, tmpdir);
        QFETCH(QString, workDir);
        QFETCH(QString, message);
        QFETCH(QStringList, created);
        const QByteArray tag = QTest::currentDataTag();
        // Looked up before the placeholders are expanded, as {full} is gone from the arguments
        // afterwards.
        const bool needsFull = arguments.join(QLatin1Char(' ')).contains(QLatin1String("{full}"));
        if (needsFull && mFull.isEmpty())
            QSKIP("no tmpfs can be mounted here");

        // Must come before expand is used, which reads the mWork set here.
        QVERIFY(makeFolders(caseFolder("case")));
        QJsonObject job = QJsonDocument::fromJson(J("{'format':'ORVO_AUTOMATION_JOB','jobId':'B1','quantity':1,"
                                                    "'data':[{'name':'Boxed'}]}"))
                              .object();
        job.insert(QStringLiteral("template"), mDir.filePath("few.orvo"));
        QVERIFY(writeFile(path("job.json"), QJsonDocument(job).toJson()));
        const auto expand = [&](QString text) {
            return text.replace(QLatin1String("{w}"), mWork).replace(QLatin1String("{full}"), mFull).replace(QLatin1String("{job}"), path("job.json"));
        };
        for (QString &argument : arguments)
            argument = expand(argument);
        if (!arguments.contains(QLatin1String("--automation-job")))
            arguments << mDir.filePath("few.orvo");
        message = expand(message);
        const QString replaced = path("out/") + QString(251, QLatin1Char('L')) + ".pdf";
        // Written before the first listing, so the old file counts as already there and the run
        // must add no name.
        if (tag.startsWith("replacing"))
            QVERIFY(writeFile(replaced, "old") && giveToUser(replaced));

        const QStringList before = listing(mWork);
        const QStringList fullBefore = mFull.isEmpty() ? QStringList() : listing(mFull);
        const BatchRun run = runAsUser(arguments, path(tmpdir), workDir.isEmpty() ? mWork : path(workDir));
        const QStringList after = listing(mWork);
        if (message.isEmpty()) {
            QVERIFY2(run.exitCode == 0, run.err.constData());
        } else {
            QVERIFY2(run.exitCode == 255, run.err.constData());
            QCOMPARE(run.lastErrLine(), QStringLiteral("Error: ") + message);
        }
        // Nothing but the output (and the spool pair) is left, anywhere.
        created.sort();
        // Both lists are sorted, so this compares the exact set of new names: an extra temporary
        // file fails it just as a missing output does.
        QCOMPARE(added(before, after), created);
        // The other way round: no entry that was there before the run may have disappeared.
        QCOMPARE(added(after, before), QStringList());
        if (!mFull.isEmpty())
            QCOMPARE(listing(mFull), fullBefore);
        // Every output is whole (the printing system writes its files as PDF too).
        QStringList outputs = created.filter(QRegularExpression(QStringLiteral("^(?!.*STAMPED).*\\.(pdf|prn|zpl)$")));
        // A replaced file is missing from created, so it is added by hand, relative to mWork
        // because the loop below puts that folder in front again.
        if (tag.startsWith("replacing"))
            outputs << QDir(mWork).relativeFilePath(replaced);
        for (const QString &name : std::as_const(outputs))
            QVERIFY2(pdfPageCount(path(name)) >= 1, qPrintable(name));
        // The listings compare names alone; this catches an overwritten file in the read-only
        // folder, which one row uses as its target.
        QCOMPARE(readFile(path("ro/keep.pdf")), QByteArray("keep"));
    }

    // While a long render runs into a folder that only the user may enter,
    // another user looking into the temporary folder finds nothing, and the
    // renderer's files are the user's alone.
    void privateFolderStaysPrivate_data()
    {
        QTest::addColumn<QString>("output");
        QTest::newRow("PDF") << "priv/big.pdf";
        QTest::newRow("printer file") << "priv/big.zpl";
    }

    void privateFolderStaysPrivate()
    {
        QFETCH(QString, output);
        QVERIFY(makeFolders(caseFolder("private")));
        QProcess process;
        // The temporary and working folders both lie below mWork, so a file the renderer opened in
        // either would be found by the search below and fail the check for "priv/".
        setUp(process, {"-o", path(output), mDir.filePath("many.orvo")}, path("tmp"), path("out"));
        process.start();
        QVERIFY(process.waitForStarted(30000));
        QSet<QString> seen;
        int looks = 0;
        // Waiting up to 20 ms for the end also sets the pace of the looks; the loop goes on for as
        // long as the render runs.
        while (!process.waitForFinished(20)) {
            QCOMPARE(listing(path("tmp")), QStringList());
            // setpriv becomes the renderer: the same process.
            for (const OpenFile &file : openFilesBelow(process.processId(), mWork)) {
                QVERIFY2(file.path.startsWith(path("priv/")), qPrintable(file.path));
                // Checked during the render, when the content is still partial; the finished file
                // gets its ordinary mode, compared at the end.
                QCOMPARE(file.mode, mode_t(0600));
                seen.insert(file.path);
            }
            ++looks;
        }
        QCOMPARE(process.exitCode(), 0);
        // Without at least one file seen, the checks in the loop would have passed without testing
        // anything. The message gives the number of looks, to tell a render that was too quick
        // from files that were not found.
        QVERIFY2(!seen.isEmpty(), qPrintable(QString::number(looks)));
        QCOMPARE(listing(path("tmp")), QStringList());
        // mid(5) cuts off "priv/", so "priv/big.pdf" becomes "big.pdf", the form in which listing
        // names it.
        QCOMPARE(listing(path("priv")), QStringList{output.mid(5)});
        QVERIFY(pdfPageCount(path(output)) >= 300);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path(output)).constData(), &status), 0);
        // The mask can be read just by setting it, so the old value is put back at once. The
        // renderer inherited the same mask from this process.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        // With a mask of 022 this expects 0666 & ~022 = 0644, the mode of any newly created file,
        // and no longer the 0600 it had while being written.
        QCOMPARE(status.st_mode & 07777, mode_t(0666 & ~mask));
    }

    // A render killed half-way leaves nothing (an older file stays as it
    // was); the next run writes the whole output and nothing else.
    void killedRenderThenAnother_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new PDF") << "out/big.pdf" << false;
        QTest::newRow("new printer file") << "out/big.prn" << false;
        QTest::newRow("PDF replacing an older one") << "out/big.pdf" << true;
        QTest::newRow("PDF into a drop box") << "box/big.pdf" << false;
    }

    void killedRenderThenAnother()
    {
        QFETCH(QString, output);
        QFETCH(bool, replacing);
        QVERIFY(makeFolders(caseFolder("killed")));
        if (replacing)
            QVERIFY(writeFile(path(output), "older") && giveToUser(path(output)));
        // Taken after the older file is in place, so the listing after the kill must still contain
        // it.
        const QStringList before = listing(mWork);
        const QStringList arguments{"-o", path(output), mDir.filePath("many.orvo")};

        QProcess process;
        setUp(process, arguments, path("tmp"), path("out"));
        process.start();
        QVERIFY(process.waitForStarted(30000));
        // Killed once a good part of the output is written.
        const QString folder = QFileInfo(path(output)).path();
        QElapsedTimer clock;
        clock.start();
        bool underWay = false;
        // The size is read through the open descriptors, so a file without a name counts too. More
        // than 65536 bytes means real content is at stake when the kill comes; the limit of 60
        // seconds ends the wait if that is never reached.
        while (!underWay && clock.elapsed() < 60000 && process.state() == QProcess::Running) {
            for (const OpenFile &file : openFilesBelow(process.processId(), folder))
                underWay = underWay || file.size > 64 * 1024;
            if (!underWay)
                QThread::msleep(5);
        }
        QVERIFY2(underWay, "the render ended before it could be killed");
        // SIGKILL cannot be caught, so no clean-up code of the renderer gets to run. The id is the
        // renderer's own, also when it was started through setpriv.
        QCOMPARE(::kill(pid_t(process.processId()), SIGKILL), 0);
        // The process must be gone before the folders are listed, as its open files are released
        // when it ends.
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(listing(mWork), before);
        if (replacing)
            QCOMPARE(readFile(path(output)), QByteArray("older"));

        const BatchRun again = runAsUser(arguments, path("tmp"), path("out"));
        QVERIFY2(again.exitCode == 0, again.err.constData());
        // A replaced file adds no name, so the page count below is what shows that the second run
        // really wrote it: the older content is no PDF.
        QCOMPARE(added(before, listing(mWork)), replacing ? QStringList() : QStringList{output});
        QVERIFY(pdfPageCount(path(output)) >= 300);
    }
};

ORVO_TEST_MAIN(TestBatchOutputFolders)
#include "tst_batch_output_folders.moc"
