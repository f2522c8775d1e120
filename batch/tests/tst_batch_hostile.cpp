// The batch renderer run on broken and hostile input: full disks, FIFOs and
// devices, huge files, deep nesting, huge layouts, fonts and serial numbers,
// missing merge inputs. Every run must end quickly with a clear message and
// leave nothing behind.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/BlankPng.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvo::test;

namespace {

// A run that must end well within this time; it is killed a little later.
constexpr qint64 kTimeBoundMs = 30000;

// Result of one child process. exitCode is the program's own status when it ended normally;
// negative values mark the other outcomes: -1 when it did not start, -2 when it crashed, -3 when
// it ran out of time and was killed. No row expects a negative code, so each of these fails the
// exit check in hostile.
struct Run
{
    int exitCode = -1;
    qint64 elapsedMs = 0;
    QStringList errLines;
};

// Runs the batch program in workDir with a controlled environment, waits for it and collects its
// standard error. It reports trouble through the returned Run instead of failing the test itself,
// so the caller must check elapsedMs and exitCode. errLines is filled only when the process ended
// by itself.
Run runWithin(const QStringList &arguments, const QString &workDir, const QString &tmpDir)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The C locale keeps system error texts such as "No space left on device" in English, which
    // the expected messages rely on, while UTF-8 stays the character encoding.
    environment.insert("LC_ALL", "C.UTF-8");
    // Temporary files go to a folder of this run alone, so hostile can tell whether anything was
    // left there.
    environment.insert("TMPDIR", tmpDir);
    // Logging rules inherited from the caller's shell could silence or add lines on standard
    // error, the stream the rows are judged by.
    environment.remove("QT_LOGGING_RULES");
    process.setProcessEnvironment(environment);
    // With the null device as input, a read from standard input meets end of file at once instead
    // of waiting for a terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    Run run;
    QElapsedTimer timer;
    timer.start();
    process.start(ORVO_BATCH_PROGRAM, arguments);
    // A program that does not start leaves exitCode at -1 and elapsedMs at 0, so the time check
    // passes and the exit check reports it.
    if (!process.waitForStarted(10000))
        return run;
    // The wait is 15 seconds longer than the bound, 45000 ms in all. A run that takes 40 seconds
    // therefore still ends by itself with its real exit code, and is then failed for its time.
    if (!process.waitForFinished(int(kTimeBoundMs + 15000))) {
        process.kill();
        // Reaps the killed child before the QProcess object goes out of scope.
        process.waitForFinished();
        run.elapsedMs = timer.elapsed();
        run.exitCode = -3;
        return run;
    }
    run.elapsedMs = timer.elapsed();
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    for (const QString &line : QString::fromUtf8(process.readAllStandardError()).split('\n')) {
        // Qt prints QStandardPaths warnings about the runtime folder that depend on the machine,
        // not on the program under test.
        if (!line.isEmpty() && !line.startsWith("QStandardPaths:"))
            run.errLines << line;
    }
    return run;
}

// Every entry below the folder, hidden ones included, as relative paths.
QStringList listing(const QString &folder)
{
    QStringList entries;
    // QDir::System is what makes FIFOs and other special files appear; without it a stray one
    // would go unnoticed. Subfolders are entered, but symbolic links to folders are not followed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so the list is sorted to make two listings comparable
    // with ==.
    entries.sort();
    return entries;
}

// Replaces every occurrence of a text and aborts the whole test program when there is none.
// Without that stop, a change in how projects are written would leave a fixture unmodified, and
// its row would run on an ordinary project.
QByteArray replaced(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    if (!text.contains(from))
        qFatal("fixture text not found: %s", from.constData());
    return text.replace(from, to);
}

// Builds a job with two records and a quantity of 1. The template path is put into the JSON
// unescaped, so it must hold no quotes or backslashes. extra is one or more complete members
// without a leading comma, for example "serial": {...}.
QByteArray jobJson(const QString &templatePath, const QByteArray &extra = QByteArray())
{
    QByteArray job = "{\"format\": \"ORVO_AUTOMATION_JOB\", \"template\": \"" + templatePath.toUtf8()
                     + "\", \"quantity\": 1, \"data\": [{\"name\": \"Ada\"}, {\"name\": \"Bo\"}]";
    if (!extra.isEmpty())
        job += ", " + extra;
    return job + "}";
}

} // namespace

// Each row of hostile_data is one run of the program. The fixtures are built once in initTestCase
// and shared by all rows, so no run may change them; hostile compares their listing before and
// after every run.
class TestBatchHostile : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mFull; // a tmpfs with no room left, or empty when none could be mounted

    QString path(const QString &name) const { return mDir.filePath(name); }

    // Writes every input the rows refer to, and returns false at the first project, FIFO or sparse
    // file that cannot be made. Broken projects are made by writing a good one and editing its XML
    // text, since the spec has no use for impossible values.
    bool makeFixtures()
    {
        QDir().mkpath(path("fixtures"));
        ProjectSpec simple;
        simple.text = "Label";
        if (!writeProject(path("fixtures/ten.orvo"), simple))
            return false;
        // The text of this plain 2 by 5 project is the base from which the shrink, layout, page
        // size and nesting fixtures are derived.
        const QByteArray ten = readFile(path("fixtures/ten.orvo"));

        ProjectSpec merged;
        merged.text = "Name ${name}";
        merged.mergeType = "Text/Comma/Line1Keys";
        merged.mergeFile = path("fixtures/people.csv");
        writeFile(path("fixtures/people.csv"), "name\nAda\nBo\n");
        if (!writeProject(path("fixtures/merged.orvo"), merged))
            return false;
        // The same project whose stored records are gone.
        if (!writeProject(path("fixtures/orphan.orvo"), [&] {
                ProjectSpec spec = merged;
                // No step creates gone.csv, so the project is sound apart from its stored source.
                spec.mergeFile = path("fixtures/gone.csv");
                return spec;
            }()))
            return false;

        // Pictures a megabyte in the file and a gigabyte decoded: three
        // embedded ones and a file that a merge field names on ten labels.
        const QByteArray bomb = blankPng(16000, 16000);
        // 16000 x 16000 is 256 million pixels. At four bytes each that is 1,024,000,000 bytes, or
        // 977 MB counted in units of 1048576, which is the figure the "picture bombs" row expects.
        // A single picture is thus already above the 512 MB limit named there.
        writeFile(path("fixtures/bomb.png"), bomb);
        // All ten records name the same file, so a message given per label rather than per picture
        // would show up ten times.
        QByteArray pictureRecords = "name,pic\n";
        for (int i = 0; i < 10; ++i)
            pictureRecords += "R" + QByteArray::number(i) + "," + path("fixtures/bomb.png").toUtf8() + "\n";
        writeFile(path("fixtures/pictures.csv"), pictureRecords);
        ProjectSpec pictures = merged;
        pictures.mergeFile = path("fixtures/pictures.csv");
        if (!writeProject(path("fixtures/bombs.orvo"), pictures))
            return false;
        // The objects and the embedded files are gathered separately because they belong in
        // different places of the document: the objects inside the existing Objects element, the
        // files in a Data element just before the root closes.
        QByteArray objects;
        QByteArray data = "<Data>";
        for (const QByteArray name : {"bomb-1.png", "bomb-2.png", "bomb-3.png"}) {
            objects += "<Object-image x=\"2mm\" y=\"2mm\" w=\"20mm\" h=\"20mm\" src=\"" + name + "\"/>";
            data += "<File name=\"" + name + "\" mimetype=\"image/png\" encoding=\"base64\">" + bomb.toBase64()
                    + "</File>";
        }
        // This fourth picture has no fixed source; its path comes from the pic column of the
        // current record.
        objects += "<Object-image x=\"30mm\" y=\"2mm\" w=\"20mm\" h=\"20mm\" src_field=\"pic\"/>";
        // The project is read back and overwritten in place. The end tags serve as anchors, so
        // each must occur exactly once in the written project, or the insertion would be repeated.
        writeFile(path("fixtures/bombs.orvo"),
                  replaced(replaced(readFile(path("fixtures/bombs.orvo")), "</Objects>", objects + "</Objects>"),
                           "</Vestra-document>", data + "</Data></Vestra-document>"));

        // A long text at a huge font size that must shrink into a small box.
        QByteArray shrink = replaced(ten, "auto_shrink=\"false\"", "auto_shrink=\"true\"");
        // Each step works on the result of the one before, so the file ends up with all three
        // changes: shrinking on, a size of 200000 and the long text.
        shrink = replaced(shrink, "font_size=\"12\"", "font_size=\"200000\"");
        shrink = replaced(shrink, "<p>Label</p>", "<p>A long text that has to shrink a long way</p>");
        writeFile(path("fixtures/shrink.orvo"), shrink);

        // Layouts and sizes no label product has.
        writeFile(path("fixtures/many.orvo"), replaced(replaced(ten, "nx=\"2\"", "nx=\"100000\""),
                                                        "ny=\"5\"", "ny=\"100000\""));
        // 2000000000 still fits a signed 32-bit integer, but multiplied by the 5 of ny it gives
        // 10000000000, which does not. The limit has to hold for the product, not just for each
        // number.
        writeFile(path("fixtures/wide.orvo"), replaced(ten, "nx=\"2\"", "nx=\"2000000000\""));
        QString huge = QString::fromUtf8(replaced(ten, "size=\"A4\"", "size=\"custom\""));
        // The group keeps the Template tag up to the attribute, and the white space at its end
        // makes sure that width is a whole attribute name and not the tail of a longer one. [^>]*
        // keeps the match within that tag.
        huge.replace(QRegularExpression("(<Template[^>]*\\s)width=\"[^\"]*\""), "\\1width=\"1e9pt\"");
        writeFile(path("fixtures/huge.orvo"), huge.toUtf8());

        // Unknown elements nested far deeper than any project.
        QByteArray nested;
        const int depth = 200000;
        // A level takes 7 bytes, 3 to open and 4 to close, so 8 per level reserves enough for the
        // whole text at once.
        nested.reserve(depth * 8);
        for (int i = 0; i < depth; ++i)
            nested += "<g>";
        for (int i = 0; i < depth; ++i)
            nested += "</g>";
        writeFile(path("fixtures/nested.orvo"), replaced(ten, "</Objects>", nested + "</Objects>"));

        // Not regular files, and a sparse one far above every size cap.
        if (mkfifo(QFile::encodeName(path("fixtures/fifo.orvo")).constData(), 0600) != 0)
            return false;
        // No process opens the FIFOs for writing, so a plain blocking open for reading would wait
        // until runWithin kills the program.
        if (mkfifo(QFile::encodeName(path("fixtures/fifo.csv")).constData(), 0600) != 0)
            return false;
        if (mkfifo(QFile::encodeName(path("fixtures/fifo.json")).constData(), 0600) != 0)
            return false;
        QFile sparse(path("fixtures/sparse.orvo"));
        // Extending the file by resize writes no data, so it takes hardly any disk space where
        // sparse files are supported. The cast comes before the shift because 3 << 30, 3221225472,
        // does not fit a 32-bit int.
        if (!sparse.open(QIODevice::WriteOnly) || !sparse.resize(qint64(3) << 30))
            return false;
        sparse.close();

        // Jobs.
        writeFile(path("fixtures/job-fifo-template.json"), jobJson(path("fixtures/fifo.orvo")));
        // /dev/zero opens at once but has no end, so reading it to the end would go on until
        // memory runs out.
        writeFile(path("fixtures/job-zero-template.json"), jobJson("/dev/zero"));
        writeFile(path("fixtures/job-many.json"), jobJson(path("fixtures/many.orvo")));
        writeFile(path("fixtures/job.json"), jobJson(path("fixtures/ten.orvo")));
        writeFile(path("fixtures/job-pad.json"),
                  jobJson(path("fixtures/ten.orvo"), "\"serial\": {\"field\": \"sn\", \"padWidth\": 2000000000}"));
        // The two records need two numbers: 2147483000 fits, but 2147484000 is above the 32-bit
        // maximum of 2147483647.
        writeFile(path("fixtures/job-overflow.json"),
                  jobJson(path("fixtures/ten.orvo"),
                          "\"serial\": {\"field\": \"sn\", \"start\": 2147483000, \"step\": 1000}"));
        // The second number would be -4294966000, far below the 32-bit minimum. Wrapped to 32 bits
        // it would become 1296, a believable serial, so the range has to be checked before the
        // value is narrowed.
        writeFile(path("fixtures/job-underflow.json"),
                  jobJson(path("fixtures/ten.orvo"),
                          "\"serial\": {\"field\": \"sn\", \"start\": -2147483000, \"step\": -2147483000}"));
        return true;
    }

private slots:
    // Mounting a file system usually needs privileges, so a failed mount is no error here: mFull
    // stays empty and the rows that need it are skipped.
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(makeFixtures());
        if (mountFullFileSystem(path("full")))
            mFull = path("full");
    }

    // Unmounts before mDir is destroyed, because the temporary folder cannot be removed while a
    // file system is mounted inside it. MNT_DETACH takes the mount out of the tree even when
    // something still uses it.
    void cleanupTestCase()
    {
        if (!mFull.isEmpty())
            ::umount2(QFile::encodeName(mFull).constData(), MNT_DETACH);
    }

    // One row per run. Arguments and messages may hold {dir} and {full}, which hostile replaces by
    // the real folders. The entries of written are plain paths relative to the work folder and
    // must be in sorted order.
    void hostile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("needsFullFileSystem");
        QTest::addColumn<int>("exitCode");
        // Text that a line of standard error must end with ({dir} is the fixture folder).
        QTest::addColumn<QString>("message");
        // Files the run must leave in the work folder, besides the fixtures.
        QTest::addColumn<QStringList>("written");

        const QString f = "{dir}/fixtures/";
        const QStringList none;

        // A failed write is a failure, and leaves nothing.
        QTest::newRow("output on /dev/full") << QStringList{"-o", "/dev/full", f + "ten.orvo"} << false << 255
                                             << "Error: could not write output file \"/dev/full\": No space left on device." << none;
        QTest::newRow("job output on /dev/full")
            << QStringList{"--automation-job", f + "job.json", "-o", "/dev/full"} << false << 255
            << "Error: could not write output file \"/dev/full\": No space left on device." << none;
        QTest::newRow("output on a full disk") << QStringList{"-o", "{full}/out.pdf", f + "ten.orvo"} << true << 255
                                               << "Error: could not write output file \"{full}/out.pdf\": No space left on device." << none;
        // The spool folder is given relative to the work folder, and no written files are allowed.
        // A spool folder left behind after the failed write would therefore fail the row as well.
        QTest::newRow("job output on a full disk")
            << QStringList{"--automation-job", f + "job.json", "-o", "{full}/out.pdf", "--file-spool-dir", "spool"}
            << true << 255 << "Error: could not write output file \"{full}/out.pdf\": No space left on device." << none;
        // Here the output is written before the copy into the spool folder fails. The run counts
        // as failed, yet the finished out.pdf stays, while the full disk must look as it did
        // before.
        QTest::newRow("spool on a full disk")
            << QStringList{"--automation-job", f + "job.json", "-o", "out.pdf", "--file-spool-dir", "{full}/spool"}
            << true << 255
            << "Error: could not spool rendered automation output: \"Could not copy print file into spool directory. "
               "'{full}/spool': No space left on device.\""
            << QStringList{"out.pdf"};

        // Auto-shrink from a huge size ends after a bounded number of layouts.
        QTest::newRow("huge auto-shrink font") << QStringList{"-c", "1", "-o", "out.pdf", f + "shrink.orvo"} << false
                                               << 0 << "Printing 1 item on 1 page." << QStringList{"out.pdf"};

        // Layouts and sizes no product has are refused.
        QTest::newRow("huge layout") << QStringList{"-o", "out.pdf", f + "many.orvo"} << false << 255
                                     << "Error: template \"Test TEN-UP\" has more than 10000 label positions on one sheet."
                                     << none;
        QTest::newRow("huge layout, one row") << QStringList{"-o", "out.pdf", f + "wide.orvo"} << false << 255
                                              << "Error: template \"Test TEN-UP\" has more than 10000 label positions on one sheet."
                                              << none;
        QTest::newRow("huge page") << QStringList{"-o", "out.pdf", f + "huge.orvo"} << false << 255
                                   << "Error: template \"Test TEN-UP\" has a page or label size above 14400 points."
                                   << none;
        // The same layout as "huge layout", reached through a job. The row matches the job's own
        // message, as one matching line among all the lines of standard error is enough.
        QTest::newRow("job template with huge layout")
            << QStringList{"--automation-job", f + "job-many.json", "-o", "out.pdf"} << false << 255
            << "Error: could not read automation job template." << none;

        // Deep nesting is refused before the document is built.
        QTest::newRow("deep nesting") << QStringList{"-o", "out.pdf", f + "nested.orvo"} << false << 255
                                      << ":  \"elements are nested deeper than 256 levels\""
                                      << none;

        // Only regular files of bounded size are read.
        QTest::newRow("project is a FIFO") << QStringList{"-o", "out.pdf", f + "fifo.orvo"} << false << 255
                                           << "Error: Cannot read file \"{dir}/fixtures/fifo.orvo\" : \"is not a regular file\""
                                           << none;
        QTest::newRow("project is /dev/zero") << QStringList{"-o", "out.pdf", "/dev/zero"} << false << 255
                                              << "Error: Cannot read file \"/dev/zero\" : \"is not a regular file\"" << none;
        // The sparse file is a regular file, so only the size limit can stop it: 3221225472 bytes
        // against 134217728.
        QTest::newRow("project is huge") << QStringList{"-o", "out.pdf", f + "sparse.orvo"} << false << 255
                                         << "Error: Cannot read file \"{dir}/fixtures/sparse.orvo\" : \"is larger than 134217728 bytes\""
                                         << none;
        QTest::newRow("job is a FIFO") << QStringList{"--automation-job", f + "fifo.json", "-o", "out.pdf"} << false
                                       << 255 << "Error: \"could not read automation job file.\"" << none;
        QTest::newRow("job template is a FIFO")
            << QStringList{"--automation-job", f + "job-fifo-template.json", "-o", "out.pdf"} << false << 255
            << "Error: could not read automation job template." << none;
        QTest::newRow("job template is /dev/zero")
            << QStringList{"--automation-job", f + "job-zero-template.json", "-o", "out.pdf"} << false << 255
            << "Error: Cannot read file \"/dev/zero\" : \"is not a regular file\"" << none;
        // The stored source of merged.orvo exists and has records, so the error can only come from
        // the file given with -i.
        QTest::newRow("merge input is a FIFO") << QStringList{"-o", "out.pdf", "-i", f + "fifo.csv", f + "merged.orvo"}
                                               << false << 255
                                               << "Error: could not read merge input \"{dir}/fixtures/fifo.csv\": the file is not a regular file"
                                               << none;

        // Serial numbers stay bounded.
        QTest::newRow("serial pad width") << QStringList{"--automation-job", f + "job-pad.json", "-o", "out.pdf"}
                                          << false << 255
                                          << "Error: \"automation job serial.padWidth cannot exceed 64.\"" << none;
        QTest::newRow("serial overflow") << QStringList{"--automation-job", f + "job-overflow.json", "-o", "out.pdf"}
                                         << false << 255
                                         << "Error: \"automation job serial numbers exceed the 32-bit range.\"" << none;
        QTest::newRow("serial underflow") << QStringList{"--automation-job", f + "job-underflow.json", "-o", "out.pdf"}
                                          << false << 255
                                          << "Error: \"automation job serial numbers exceed the 32-bit range.\"" << none;

        // A merge file that is not there is an error, given or stored.
        QTest::newRow("missing merge input") << QStringList{"-o", "out.pdf", "-i", f + "nope.csv", f + "merged.orvo"}
                                             << false << 255
                                             << "Error: could not read merge input \"{dir}/fixtures/nope.csv\": the file does not exist"
                                             << none;
        // Pictures too large for a document's memory are left out and named once.
        QTest::newRow("picture bombs") << QStringList{"-o", "out.pdf", f + "bombs.orvo"} << false << 0
                                       << "it needs 977 MB decoded, and 512 MB of the 512 MB this program may use "
                                          "for pictures are left."
                                       << QStringList{"out.pdf"};
        QTest::newRow("missing stored merge source")
            << QStringList{"-o", "out.pdf", f + "orphan.orvo"} << false << 255
            << "Error: could not read merge source \"{dir}/fixtures/gone.csv\": the file does not exist" << none;
    }

    // Runs one row and checks time, exit code and message, then every folder the run could have
    // touched.
    void hostile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, needsFullFileSystem);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QStringList, written);
        // This comes before the placeholders are expanded: with an empty mFull, {full}/out.pdf
        // would turn into /out.pdf in the root folder.
        if (needsFullFileSystem && mFull.isEmpty())
            QSKIP("no tmpfs can be mounted here");

        // Each row gets a folder of its own, named after its tag. Spaces and slashes become
        // dashes, so "output on /dev/full" gives work-output-on--dev-full and not a chain of
        // subfolders.
        const QString work = path(QString("work-%1").arg(QTest::currentDataTag()).replace(' ', '-').replace('/', '-'));
        // The temporary folder lies beside the work folder, not in it, so that the two can be
        // listed separately.
        const QString tmp = work + "-tmp";
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QDir().mkpath(tmp));
        // Both listings must be taken before the run, as they are what the later ones are compared
        // with.
        const QStringList fixturesBefore = listing(path("fixtures"));
        const QStringList fullBefore = mFull.isEmpty() ? QStringList() : listing(mFull);

        const auto expand = [&](QString text) {
            return text.replace("{dir}", mDir.path()).replace("{full}", mFull);
        };
        for (QString &argument : arguments)
            argument = expand(argument);
        message = expand(message);

        const Run run = runWithin(arguments, work, tmp);
        // Time is checked first, since a killed run also has a wrong exit code and no lines, which
        // would hide the real reason.
        QVERIFY2(run.elapsedMs < kTimeBoundMs, qPrintable(QString("took %1 ms").arg(run.elapsedMs)));
        QVERIFY2(run.exitCode == exitCode, qPrintable(QString("exit %1:\n%2").arg(run.exitCode).arg(run.errLines.join('\n'))));
        // Only the end of a line is compared, so that a row can leave out what comes before, such
        // as the file and position ahead of the nesting message.
        const auto endsWithMessage = [&](const QString &line) { return line.endsWith(message); };
        QVERIFY2(std::any_of(run.errLines.begin(), run.errLines.end(), endsWithMessage),
                 qPrintable(run.errLines.join('\n')));

        // Nothing written or left behind but what the row names.
        QCOMPARE(listing(work), written);
        // The temporary folder must be empty after every run, successful ones included.
        QCOMPARE(listing(tmp), QStringList());
        QCOMPARE(listing(path("fixtures")), fixturesBefore);
        if (!mFull.isEmpty())
            QCOMPARE(listing(mFull), fullBefore);
        // The listing shows only that the file exists; this makes sure it can be read as a PDF
        // with at least one page.
        if (written.contains("out.pdf"))
            QVERIFY(pdfPageCount(work + "/out.pdf") >= 1);
        // Each picture must be named on exactly one line, including the file used by ten records.
        // The patterns include the closing quote, and /bomb.png matches the end of a full path
        // without matching the embedded names.
        if (QTest::currentDataTag() == QByteArray("picture bombs")) {
            for (const char *name : {"\"bomb-1.png\"", "\"bomb-2.png\"", "\"bomb-3.png\"", "/bomb.png\""})
                QVERIFY2(run.errLines.filter(name).size() == 1, qPrintable(name + QString(" once in:\n") + run.errLines.join('\n')));
        }
    }
};

ORVO_TEST_MAIN(TestBatchHostile)
#include "tst_batch_hostile.moc"
