// The batch renderer's command line and project road, run as a user runs it.

#include "batch/tests/BatchTestSupport.h"
#include "tests/support/TestMain.h"

#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QTemporaryDir>

using namespace orvo::test;

namespace {

// Word boxes of pdftotext -bbox whose text is the word, as "x,y" rounded, sorted.
QStringList wordPositions(const QString &pdf, const QString &word)
{
    // The final "-" makes pdftotext write to standard output, so the boxes come back as text and
    // no extra file is left in the test folder.
    const QString html = QString::fromUtf8(runTool("pdftotext", {"-bbox", pdf, "-"}));
    QStringList positions;
    // Only xMin and yMin are captured; the rest of the tag is skipped. The word is escaped and has
    // to fill the whole element, so searching "Label" does not hit "Labels".
    const QRegularExpression re("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(word)
                                + "</word>");
    auto it = re.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        // Rounding to whole units lets positions from separately written PDFs compare as equal
        // strings: 72.4 and 100.6 become "72,101".
        positions << QString("%1,%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    // The order is that of strings, not numbers ("100,5" comes before "20,5"). That is enough for
    // callers, which only compare lists sorted the same way.
    positions.sort();
    return positions;
}

// The check digit of a 12-digit EAN-13 body.
QString eanCheckDigit(const QByteArray &digits)
{
    // Digits at even indexes weigh 1 and those at odd indexes weigh 3, counted from the left,
    // which is right for a 12-digit body. For 400638133393 the sum is 89, so the check digit is 1
    // and the full code 4006381333931.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += (digits.at(i) - '0') * (i % 2 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return QString::number((10 - sum % 10) % 10);
}

// Qt may print QStandardPaths warnings depending on the environment the tests run in. Dropping
// them lets callers compare the remaining error lines exactly.
QStringList withoutPlatformNoise(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.startsWith("QStandardPaths:"))
            kept << line;
    }
    return kept;
}

} // namespace

// Every test shares one temporary folder, and initTestCase() fills it with the projects and merge
// files that later tests read. Some tests check that "output.pdf" and "spool" do not exist there,
// so a test that produces either must work in a folder of its own, as spoolProject() does.
class TestBatchCli : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Only builds the name; nothing is created. The folder and its contents go away with the test
    // object.
    QString path(const QString &name) const { return mDir.filePath(name); }

private slots:
    // Qt Test runs this once before the other tests and skips them all if it fails, so they can
    // rely on these files being there.
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        ProjectSpec simple;
        simple.text = "Label";
        QVERIFY(writeProject(path("ten.orvo"), simple));

        ProjectSpec vars;
        // Only "who" gets a value in the project. "extra" is left to the command line, so
        // definitions() covers both replacing a variable and adding one.
        vars.text = "Hello ${who} ${extra}";
        vars.variables.insert("who", "Nobody");
        QVERIFY(writeProject(path("vars.orvo"), vars));

        // The two files share no names and differ in record count, two against three, so both the
        // printed text and the item count tell which one was merged.
        QVERIFY(writeFile(path("people.csv"), "name,city\nAda,Paris\nBo,Rome\n"));
        QVERIFY(writeFile(path("others.csv"), "name,city\nCleo,Oslo\nDan,Lima\nEve,Kyiv\n"));
        ProjectSpec merged;
        merged.text = "Name ${name}";
        merged.mergeType = "Text/Comma/Line1Keys";
        merged.mergeFile = path("people.csv");
        QVERIFY(writeProject(path("merged.orvo"), merged));
    }

    void refusals_data()
    {
        // Exit code 255 is expected where the program refuses a combination or value it has
        // parsed, and 1 where the option syntax itself is wrong. None of the named project and job
        // files is created in the test folder, so the expected messages also show that these
        // checks come before any file is read.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastLine");

        QTest::newRow("spool with printer") << QStringList{"--file-spool-dir", "spool", "-p", "P", "x.orvo"} << 255
                                            << "Error: --file-spool-dir cannot be combined with --printer.";
        QTest::newRow("spool with printer, automation")
            << QStringList{"--file-spool-dir", "spool", "--printer", "P", "--automation-job", "j.json"} << 255
            << "Error: --file-spool-dir cannot be combined with --printer.";
        QTest::newRow("spool to stdout") << QStringList{"--file-spool-dir", "spool", "-o", "-", "x.orvo"} << 255
                                         << "Error: --file-spool-dir cannot spool output written to stdout.";
        QTest::newRow("preview without job") << QStringList{"--automation-preview"} << 255
                                             << "Error: --automation-preview requires --automation-job.";
        // A valid definition stands before the bad one and another argument after it; the message
        // has to name "a=b=c", with two spaces after the colon.
        QTest::newRow("bad definition") << QStringList{"-D", "x=1", "-D", "a=b=c", "-D", "d", "x.orvo"} << 255
                                        << "Error: bad variable definition:  \"a=b=c\"";
        QTest::newRow("bad definition, automation") << QStringList{"-D", "a=b=c", "--automation-job", "j.json"} << 255
                                                    << "Error: bad variable definition:  \"a=b=c\"";
        QTest::newRow("no project") << QStringList{} << 255 << "Error: missing vestra project file.";
        QTest::newRow("two projects") << QStringList{"a.orvo", "b.orvo"} << 255
                                      << "Error: batch mode supports only one vestra project file.";
        QTest::newRow("job and project") << QStringList{"--automation-job", "j.json", "p.orvo"} << 255
                                         << "Error: --automation-job cannot be combined with a positional project file.";
        QTest::newRow("unknown option") << QStringList{"--bogus", "x.orvo"} << 1
                                        << "orvo-label-batch: Unknown option 'bogus'.";
        QTest::newRow("missing value") << QStringList{"x.orvo", "-o"} << 1
                                       << "orvo-label-batch: Missing value after '-o'.";
        // "-5" has to be taken as the option's value and not as an option. The run then gets as
        // far as the missing project, which is the error expected here.
        QTest::newRow("preview limit alone is accepted") << QStringList{"--automation-preview-limit", "-5"} << 255
                                                         << "Error: missing vestra project file.";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, lastLine);
        // The test folder is the working folder, so the relative "spool" and the default
        // "output.pdf" would turn up where the checks below look for them.
        const BatchRun run = runBatch(arguments, mDir.path());
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lastErrLine(), lastLine);
        QVERIFY(run.out.isEmpty());
        // "output.pdf" is the name used when no -o is given. Its absence, and that of the spool
        // folder, shows that a refused run leaves nothing behind.
        QVERIFY(!QFileInfo::exists(path("output.pdf")));
        QVERIFY(!QFileInfo::exists(path("spool")));
    }

    void versions()
    {
        BatchRun run = runBatch({"-v"});
        QCOMPARE(run.exitCode, 0);
        // The dot does not match a line break, so program name, version and export note have to
        // stand on one line that ends in a newline.
        QVERIFY2(QRegularExpression("^orvo-label-batch \\S.* \\(exported .*\\)\n$").match(QString::fromUtf8(run.out)).hasMatch(),
                 run.out.constData());

        // -V wins over every other option, wrong ones included.
        run = runBatch({"--file-spool-dir", "s", "-p", "P", "-V", "a", "b"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("> ORVO QUILLMARK\n"));
        QVERIFY(run.out.endsWith("\n"));
        // Splitting text that ends in a newline yields one empty piece at the end, so more than
        // five pieces means at least five lines.
        QVERIFY(run.out.split('\n').size() > 5);
        QVERIFY(withoutPlatformNoise(run.errLines()).isEmpty());

        run = runBatch({"--help"});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        QVERIFY(help.contains("ORVO Quillmark batch front-end"));
        QVERIFY(help.contains("Send output to <printer>. (Default=\""));
        QVERIFY(help.contains("-D, --define <var>=<value>"));
        // Comparing positions pins the order in which the options are listed, not just their
        // presence.
        QVERIFY(help.indexOf("--automation-preview-limit <n>") < help.indexOf("-h, --help"));
        QVERIFY(help.indexOf("-v, --version") < help.indexOf("-V, --Version"));
    }

    // Items, pages and the progress line for the quantity options.
    void quantities_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("labels");

        // A sheet of this project holds ten labels, so two sheets give 20 items.
        QTest::newRow("two sheets") << QStringList{"-s", "2"} << "Printing 20 items on 2 pages." << 2 << 20;
        // Whole sheets are filled from the first position, whatever -f says: still ten items, not
        // the four left from position 7.
        QTest::newRow("sheets ignore first") << QStringList{"-s", "1", "-f", "7"} << "Printing 10 items on 1 page." << 1 << 10;
        QTest::newRow("default: one sheet") << QStringList{} << "Printing 10 items on 1 page." << 1 << 10;
        QTest::newRow("one copy") << QStringList{"-c", "1"} << "Printing 1 item on 1 page." << 1 << 1;
        // Positions 5, 6 and 7 are used, which fit on one ten-label sheet.
        QTest::newRow("copies from position 5") << QStringList{"-c", "3", "-f", "5"} << "Printing 3 items on 1 page." << 1 << 3;
        // Positions 9 and 10 end the first sheet and the third copy moves to a second one, hence
        // two pages for three items.
        QTest::newRow("copies over a page") << QStringList{"-c", "3", "-f", "9"} << "Printing 3 items on 2 pages." << 2 << 3;
        // A count that is not a number acts as zero and is no error: the run succeeds and writes
        // one page without labels. A bad -f is refused instead, see firstBelowOneIsRefused().
        QTest::newRow("copies not a number") << QStringList{"-c", "many"} << "Printing 0 items on 1 page." << 1 << 0;
    }

    void quantities()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, progress);
        QFETCH(int, pages);
        QFETCH(int, labels);
        const QString out = path("q.pdf");
        // All rows write to the same file, so an earlier row's result is removed first; otherwise
        // it could pass for the output of a run that wrote nothing.
        QFile::remove(out);
        const BatchRun run = runBatch(arguments + QStringList{"-o", out, path("ten.orvo")});
        QCOMPARE(run.exitCode, 0);
        // The whole list is compared, so an extra, missing or reordered message fails the test,
        // not only a wrong progress line.
        QCOMPARE(withoutPlatformNoise(run.errLines()),
                 QStringList({"Batch mode.", QString("Project file = \"%1\"").arg(path("ten.orvo")),
                              QString("Output = \"%1\"").arg(out), progress}));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(pdfPageCount(out), pages);
        // The project's text is "Label" once per item, so counting the word counts the labels
        // really drawn, apart from what the progress line claims.
        QCOMPARE(pdfText(out).count("Label"), labels);
    }

    // Three copies from position 5 land where labels 5 to 7 of a full run do.
    void firstPosition()
    {
        QCOMPARE(runBatch({"-c", "7", "-o", path("seven.pdf"), path("ten.orvo")}).exitCode, 0);
        QCOMPARE(runBatch({"-c", "3", "-f", "5", "-o", path("three.pdf"), path("ten.orvo")}).exitCode, 0);
        // Seven copies fill positions 1 to 7. Taking away the places of a four-copy run leaves 5
        // to 7, so the expected places come from the program's own layout and no coordinates are
        // written down here.
        const QStringList all = wordPositions(path("seven.pdf"), "Label");
        QCOMPARE(all.size(), 7);
        QCOMPARE(runBatch({"-c", "4", "-o", path("four.pdf"), path("ten.orvo")}).exitCode, 0);
        QStringList lastThree = all;
        // Each removal takes out one equal entry at most. If a place of the four-copy run did not
        // occur among the seven, more than three would remain and the size check below would fail.
        for (const QString &position : wordPositions(path("four.pdf"), "Label"))
            lastThree.removeOne(position);
        QCOMPARE(lastThree.size(), 3);
        // Removing entries keeps the sorted order, so the two lists can be compared directly.
        QCOMPARE(wordPositions(path("three.pdf"), "Label"), lastThree);
    }

    void firstBelowOneIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero") << QStringList{"-c", "2", "-f", "0", path("ten.orvo")};
        QTest::newRow("negative") << QStringList{"-c", "2", "-f", "-3", path("ten.orvo")};
        // Unlike -c, a start position that is not a number is an error, with the same message as a
        // number below one.
        QTest::newRow("not a number") << QStringList{"-c", "2", "-f", "x", path("ten.orvo")};
        // The limit holds for merge projects too, even when no copy count is given.
        QTest::newRow("merge") << QStringList{"-f", "0", path("merged.orvo")};
    }

    void firstBelowOneIsRefused()
    {
        QFETCH(QStringList, arguments);
        const QString out = path("first.pdf");
        const BatchRun run = runBatch(QStringList{"-o", out} + arguments);
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: --first must be at least 1."));
        // No row may create this file and no other test uses the name, so it needs no removal
        // beforehand.
        QVERIFY(!QFileInfo::exists(out));
    }

    void definitions()
    {
        const QString out = path("vars.pdf");
        // "who" is given twice and the later value wins, so the label reads "Hello B E" and
        // neither "A" nor the project's own "Nobody" appears.
        const BatchRun run = runBatch({"-D", "who=A", "-D", "extra=E", "-D", "who=B", "-c", "1", "-o", out, path("vars.orvo")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(pdfText(out).contains("Hello B E"), qPrintable(pdfText(out)));
    }

    void mergeInput()
    {
        // The project's own source.
        QString out = path("merge1.pdf");
        // With a merge the item count is records times copies: 2 × 2 = 4. The five sheets asked
        // for with -s have no effect.
        BatchRun run = runBatch({"-s", "5", "-c", "2", "-o", out, path("merged.orvo")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lastErrLine(), QString("Printing 4 items on 1 page."));
        QString text = pdfText(out);
        QCOMPARE(text.count("Name Ada"), 2);
        QCOMPARE(text.count("Name Bo"), 2);

        // Another file through -i, collated copies.
        out = path("merge2.pdf");
        // No -c is given, so each of the three records is printed once.
        run = runBatch({"-i", path("others.csv"), "-a", "-o", out, path("merged.orvo")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errLines().contains(QString("Merge source = \"%1\"").arg(path("others.csv"))));
        QCOMPARE(run.lastErrLine(), QString("Printing 3 items on 1 page."));
        text = pdfText(out);
        // The records given with -i replace the project's own and are not added to them.
        QVERIFY(!text.contains("Ada"));
        QVERIFY(text.contains("Name Cleo") && text.contains("Name Dan") && text.contains("Name Eve"));
    }

    // The merge file stored in the project: one that cannot be read fails the
    // run, naming it, with no output, and so does a readable but empty one;
    // an input file given on the command line replaces the stored one.
    void storedMergeSource_data()
    {
        QTest::addColumn<QString>("stored"); // file name in the test folder
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("lastLine"); // {file}: the stored file's path
        QTest::newRow("missing") << "gone.csv" << QStringList() << 255
                                 << "Error: could not read merge source \"{file}\": the file does not exist";
        QTest::newRow("folder") << "folder.csv" << QStringList() << 255
                                << "Error: could not read merge source \"{file}\": the file is not a regular file";
        QTest::newRow("missing, with sheets") << "gone.csv" << QStringList{"-s", "2"} << 255
                                              << "Error: could not read merge source \"{file}\": the file does not exist";
        // The file can be opened here, so the message differs from the read failures above: it
        // reports that there are no records.
        QTest::newRow("empty file") << "empty.csv" << QStringList() << 255
                                    << "Error: merge source \"{file}\" has no records.";
        // The stored file is missing in this row too, but with -i that no longer matters: the two
        // records of people.csv are printed.
        QTest::newRow("missing, input given") << "gone.csv" << QStringList{"-i", path("people.csv")} << 0
                                              << "Printing 2 items on 1 page.";
    }

    void storedMergeSource()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, lastLine);
        const QString file = path(stored);
        ProjectSpec spec;
        spec.text = "Name ${name}";
        spec.mergeType = "Text/Comma/Line1Keys";
        spec.mergeFile = file;
        // The merge file is valid while the project is written and is only then removed or
        // replaced, so the project names a source that goes bad afterwards.
        QVERIFY(writeFile(file, "name\nAda\n"));
        // The name begins with "stored-", which keeps the project out of the "stored.pdf*" search
        // at the end of the test.
        const QString project = path("stored-" + QFileInfo(file).completeBaseName() + ".orvo");
        QVERIFY(writeProject(project, spec));
        // This has to come before the folder is made: mkpath() cannot create a directory where a
        // file of that name exists.
        QFile::remove(file);
        if (stored == "folder.csv")
            QVERIFY(QDir().mkpath(file));
        else if (stored == "empty.csv")
            QVERIFY(writeFile(file, ""));

        const QString out = path("stored.pdf");
        QFile::remove(out);
        const BatchRun run = runBatch(options + QStringList{"-o", out, project});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lastErrLine(), QString(lastLine).replace("{file}", file));
        QCOMPARE(QFileInfo::exists(out), exitCode == 0);
        // Files with a suffix and hidden ones are looked for as well, so a temporary file left
        // beside the output is noticed. A successful run leaves exactly one match, the PDF itself,
        // and a failed run none.
        QVERIFY(QDir(mDir.path()).entryList({"stored.pdf*", ".stored.pdf*"}, QDir::Files | QDir::Hidden).size()
                == (exitCode == 0 ? 1 : 0));
    }

    // Bars keep their widths on a rasteriser without anti-aliasing (a thermal
    // driver, a RIP): every symbol of merged, turned and upright labels scans
    // from a 1-bit rasterisation.
    void barcodesScanWithoutAntialiasing_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QStringList>("linear");
        QTest::addColumn<QStringList>("matrices");
        QTest::addColumn<QList<int>>("matricesPerPage");
        const QString fixtures = sourceDir() + "/batch/tests/fixtures/";
        const QString sample = sourceDir() + "/batch/sample/sample-labels.orvo";
        QStringList sampleLinear, sampleMatrices;
        const QList<QByteArray> rows = readFile(sourceDir() + "/batch/sample/sample-items.csv").split('\n');
        // The first row holds the column names.
        for (const QByteArray &row : rows.mid(1)) {
            // The product may hold a quoted comma: sku and ean counted from the end.
            const QList<QByteArray> fields = row.trimmed().split(',');
            // The newline at the end of the file gives a last row with a single empty field, which
            // is skipped here before the indexes below could go out of range.
            if (fields.size() < 6)
                continue;
            const QByteArray sku = fields.at(fields.size() - 3);
            const QByteArray ean = fields.last();
            // zbarimg prints a symbol as its kind, a colon and the data, and an EAN-13 with all 13
            // digits. The file's number therefore gets its check digit added before it can be
            // compared.
            sampleLinear << "CODE-39:" + QString::fromLatin1(sku) << "EAN-13:" + QString::fromLatin1(ean) + eanCheckDigit(ean);
            sampleMatrices << QString::fromLatin1(sku);
        }
        // The twelve labels fill one page of ten and put two on the next. Each carries one matrix
        // symbol, hence 10 and 2.
        QTest::newRow("sample, 203 dpi") << sample << 203 << sampleLinear << sampleMatrices << QList<int>{10, 2};
        QTest::newRow("sample, 300 dpi") << sample << 300 << sampleLinear << sampleMatrices << QList<int>{10, 2};
        QStringList shipping;
        for (const char *code : {"SHIP-10042", "SHIP-20317", "SHIP-31758", "SHIP-42096", "SHIP-53481", "SHIP-64823",
                                 "SHIP-75169", "SHIP-86504"})
            shipping << QString("CODE-39:") + code;
        // The list has one entry per page even without matrix symbols; a zero tells the test not
        // to look for any on that page.
        QTest::newRow("rotated shipping labels") << fixtures + "rotated-shipping.orvo" << 203 << shipping << QStringList()
                                                 << QList<int>{0, 0};
        QTest::newRow("turned objects") << fixtures + "rotated-objects.orvo" << 203
                                        << QStringList{"CODE-39:TURN-0042", "CODE-39:TURN-7315", "EAN-13:5901234123457"}
                                        << QStringList{"TURN-DM-0042"} << QList<int>{1};
    }

    void barcodesScanWithoutAntialiasing()
    {
        QFETCH(QString, project);
        QFETCH(int, dpi);
        QFETCH(QStringList, linear);
        QFETCH(QStringList, matrices);
        QFETCH(QList<int>, matricesPerPage);
        // The row name becomes part of file names, with each run of other characters turned into
        // one hyphen: "sample, 203 dpi" gives "sample-203-dpi". Each row thus finds only its own
        // page images.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        const QString out = path("mono-" + tag + ".pdf");
        const BatchRun run = runBatch({"-c", "1", "-o", out, project});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QString prefix = path("mono-" + tag);
        QVERIFY(!runTool("pdftoppm", {"-mono", "-r", QString::number(dpi), out, prefix}).isNull());
        // pdftoppm adds the page number to the prefix, so sorting by name puts the images in page
        // order, which the per-page counts below depend on.
        const QStringList pages = QDir(mDir.path()).entryList({"mono-" + tag + "-*.pbm"}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), pdfPageCount(out));
        // This also keeps the index into matricesPerPage in range further down, since a failed
        // comparison leaves the test.
        QCOMPARE(pages.size(), matricesPerPage.size());
        QStringList images;
        for (const QString &page : pages)
            images << path(page);

        // Read as a scanner set up for the labels' symbologies: the mono
        // rasteriser dithers grey fills differently from run to run, and the
        // dots now and then pass for a symbol of another kind.
        QStringList codes = QString::fromUtf8(runTool("zbarimg", QStringList{"-q", "-Sdisable", "-Scode39.enable",
                                                                             "-Sean13.enable"}
                                                                     + images))
                                .split('\n', Qt::SkipEmptyParts);
        // Sorting both sides takes the reading order out of the comparison. As these are lists and
        // not sets, a symbol read twice or missed still fails.
        codes.sort();
        linear.sort();
        QVERIFY2(codes == linear, qPrintable("read: " + codes.join(", ")));
        // The reader stops once it has the symbols of the page, or after 30 s.
        QStringList read;
        for (int i = 0; i < images.size(); ++i) {
            // Pages without matrix symbols are skipped, as the reader would have no count to stop
            // at.
            if (matricesPerPage.at(i) > 0)
                read += QString::fromUtf8(runTool("dmtxread", {"-n", "-N", QString::number(matricesPerPage.at(i)), "-m",
                                                               "30000", images.at(i)}))
                            .split('\n', Qt::SkipEmptyParts);
        }
        read.sort();
        matrices.sort();
        QCOMPARE(read, matrices);
    }

    // The bundled sample: twelve labels of three kinds, every barcode readable.
    void sampleProject()
    {
        const QString out = path("sample.pdf");
        const BatchRun run = runBatch({"-o", out, sourceDir() + "/batch/sample/sample-labels.orvo"});
        QCOMPARE(run.exitCode, 0);
        // Ten labels go on the first page and two on the second.
        QCOMPARE(run.lastErrLine(), QString("Printing 12 items on 2 pages."));
        QCOMPARE(pdfPageCount(out), 2);
        const QString text = pdfText(out);
        QCOMPARE(text.count("Shelf label"), 4);
        QCOMPARE(text.count("Bin label"), 4);
        QCOMPARE(text.count("Pallet label"), 4);
        // The comma belongs to the product name, so this shows that a quoted comma in the merge
        // file does not split the field.
        QVERIFY(text.contains("Hex nuts M8, zinc"));

        // Only page one is rendered. pdftoppm adds the page number to the prefix, which gives the
        // "sample-1.png" read below.
        QVERIFY(!runTool("pdftoppm", {"-r", "300", "-png", "-f", "1", "-l", "1", out, path("sample")}).isNull());
        const QStringList codes = QString::fromUtf8(runTool("zbarimg", {"-q", path("sample-1.png")})).split('\n', Qt::SkipEmptyParts);
        // Ten labels on this page, each with one Code 39 and one EAN-13 symbol.
        QCOMPARE(codes.size(), 20);
        QVERIFY(codes.contains("EAN-13:4006381333931"));
        QVERIFY(codes.contains("CODE-39:NU-M8Z"));
    }

    // The labels as drawn before bars became filled rectangles and clips went
    // where content leaves its box: at 300 dpi the page differs only where the
    // antialiasing of a bar or module edge falls otherwise. The reference was
    // rendered by that earlier drawing from the same project.
    void matchesEarlierRendering()
    {
        const QString fixtures = sourceDir() + "/batch/tests/fixtures/";
        const QString out = path("reference.pdf");
        const BatchRun run = runBatch({"-o", out, fixtures + "reference-labels.orvo"});
        QCOMPARE(run.exitCode, 0);
        // With -singlefile no page number is added, so the image is "reference.png".
        QVERIFY(!runTool("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", out, path("reference")}).isNull());
        // Both images are brought to one byte per pixel, so that indexing a scan line below yields
        // the grey value directly.
        const QImage now = QImage(path("reference.png")).convertToFormat(QImage::Format_Grayscale8);
        const QImage before = QImage(fixtures + "reference-labels-300dpi.png").convertToFormat(QImage::Format_Grayscale8);
        // With the reference known to be loaded, the size comparison that follows also catches a
        // new rendering that could not be read, as a null image has size zero.
        QVERIFY(!before.isNull());
        QCOMPARE(now.size(), before.size());

        // An edge of the earlier rendering: dark and light meet within one pixel.
        auto nearEdge = [&](int x, int y) {
            int darkest = 255, lightest = 0;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, before.height() - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, before.width() - 1); ++u) {
                    const int g = before.constScanLine(v)[u];
                    darkest = std::min(darkest, g);
                    lightest = std::max(lightest, g);
                }
            }
            return darkest < 128 && lightest >= 128;
        };
        // These count every changed pixel, those changed by more than half the grey range, and
        // those changed where the earlier image has no edge nearby.
        qint64 differing = 0, flipped = 0, away = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                const int a = now.constScanLine(y)[x];
                const int b = before.constScanLine(y)[x];
                if (a == b)
                    continue;
                ++differing;
                // The comparison adds 1 or 0, so the two narrower counts are always part of
                // "differing".
                flipped += std::abs(a - b) > 127;
                away += !nearEdge(x, y);
            }
        }
        // Widening before the multiplication keeps large images from overflowing an int.
        const qint64 pixels = qint64(now.width()) * now.height();
        // Printed before the checks, so the figures are in the log when one of them fails.
        qInfo("%lld of %lld pixels differ (%.2f %%), %lld by more than half", differing, pixels,
              100.0 * double(differing) / double(pixels), flipped);
        // Away from edges not even a difference of one grey level is accepted.
        QCOMPARE(away, 0);
        // Fewer than one pixel in a thousand may change by more than half, written as a product to
        // stay in whole numbers. An image of 8,699,840 pixels may have 8,699 of them.
        QVERIFY(flipped * 1000 < pixels);

        // Every barcode still reads and the text is all there.
        const QStringList codes = QString::fromUtf8(runTool("zbarimg", {"-q", path("reference.png")})).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(codes.size(), 4);
        QVERIFY(codes.contains("EAN-13:4006381333931") && codes.contains("EAN-13:5901234123457"));
        QVERIFY(codes.contains("CODE-39:DR-1800") && codes.contains("CODE-39:HX-0755"));
        // The reader stops after two symbols. The result is compared as a set because the order in
        // which it finds them does not matter.
        const QStringList matrices = QString::fromUtf8(runTool("dmtxread", {"-n", "-N2", path("reference.png")})).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(QSet<QString>(matrices.begin(), matrices.end()), QSet<QString>({"DR-1800", "HX-0755"}));
        const QString text = pdfText(out);
        for (const char *word : {"Cordless drill 18 V", "Hammer drill with a", "Lot L-0042", "Lot L-0007", "long name"})
            QVERIFY2(text.contains(word), word);
    }

    void consoleNames()
    {
        // Project on standard input; its relative merge file is taken from the working folder.
        QString out = path("stdin-project.pdf");
        // The working folder is the test folder, where people.csv lies.
        BatchRun run = runBatch({"-c", "1", "-o", out, "-"}, mDir.path(), readFile(path("merged.orvo")));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errLines().contains("Project file = \"/dev/stdin\""));
        // One copy of each of the two records in people.csv.
        QCOMPARE(pdfText(out).count("Name "), 2);

        // Records on standard input.
        out = path("stdin-records.pdf");
        // The names sent in occur in neither merge file, so finding them shows that the records
        // came from standard input and not from the project's stored source.
        run = runBatch({"-i", "-", "-o", out, path("merged.orvo")}, mDir.path(), "name\nZed\nYul\nXia\n");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errLines().contains("Merge source = \"/dev/stdin\""));
        const QString text = pdfText(out);
        QVERIFY(text.contains("Name Zed") && text.contains("Name Yul") && text.contains("Name Xia"));

        // The document on standard output.
        run = runBatch({"-o", "-", "-c", "2", path("ten.orvo")});
        QCOMPARE(run.exitCode, 0);
        // The PDF header has to be the very first bytes: the progress messages go to the error
        // stream, and one in here would spoil the document.
        QVERIFY(run.out.startsWith("%PDF-"));
        QVERIFY(run.errLines().contains("Output = \"/dev/stdout\""));
    }

    void unreadableProject()
    {
        const BatchRun run = runBatch({"-o", path("none.pdf"), path("missing.orvo")});
        QCOMPARE(run.exitCode, 255);
        // A project that was named but cannot be read must not be reported with the "missing
        // vestra project file" message meant for a run without one.
        QVERIFY(!run.err.contains("Error: missing"));
        QVERIFY(!QFileInfo::exists(path("none.pdf")));
    }

    void outputCannotBeOpened()
    {
        // Folders above the output file are not created, in contrast to the spool folder in
        // spoolProject(), so the run ends with the system's own error text.
        const QString out = path("no/such/folder/out.pdf");
        const BatchRun run = runBatch({"-o", out, path("ten.orvo")});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: could not write output file \"%1\": No such file or directory.").arg(out));
    }

    // Without a print service there is no default printer: nothing can be printed.
    void noPrinter()
    {
        // CUPS_SERVER points to a socket that does not exist, so printers set up on the test
        // machine cannot change the result. Without -o the run goes to a printer, not to a file.
        const BatchRun run = runBatch({path("ten.orvo")}, mDir.path(), QByteArray(), {"CUPS_SERVER=" + path("no-cupsd.sock")});
        QCOMPARE(run.exitCode, 255);
        QVERIFY(run.errLines().contains("Batch mode.  printer = \"\""));
        QCOMPARE(run.lastErrLine(), QString("Error: could not print to printer \"\""));
        QVERIFY(!QFileInfo::exists(path("output.pdf")));
    }

    void spoolProject()
    {
        // A working folder of its own, because this run writes "output.pdf", which refusals() and
        // noPrinter() expect to be absent from the shared one.
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Neither level of this path exists yet; the run has to create both.
        const QString spool = work.filePath("queue/incoming");
        const BatchRun run = runBatch({"--file-spool-dir", spool, path("ten.orvo")}, work.path());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errLines().contains("Output = \"output.pdf\""));
        const QString output = work.filePath("output.pdf");
        QCOMPARE(pdfPageCount(output), 1);

        // The sidecar's name is the payload's name plus ".job.json", so sorting by name always
        // puts the payload first.
        const QStringList files = QDir(spool).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        const QString payload = files.at(0);
        QVERIFY2(QRegularExpression("^\\d{8}T\\d{9}Z-file-spool-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.pdf$")
                     .match(payload).hasMatch(), qPrintable(payload));
        QCOMPARE(files.at(1), payload + ".job.json");
        QCOMPARE(run.lastErrLine(), QString("Spooled output = \"%1\"").arg(QDir(spool).filePath(payload)));
        // The spooled file is an exact copy, and the normal output is still there beside it.
        QCOMPARE(readFile(QDir(spool).filePath(payload)), readFile(output));

        const QJsonObject sidecar = QJsonDocument::fromJson(readFile(QDir(spool).filePath(files.at(1)))).object();
        QCOMPARE(sidecar.value("options").toObject(), QJsonObject());
        QCOMPARE(sidecar.value("payloadSizeBytes").toInteger(), QFileInfo(output).size());
        // The path is recorded as the run used it, relative to the working folder, and not made
        // absolute.
        QCOMPARE(sidecar.value("sourcePath").toString(), QString("output.pdf"));
        QCOMPARE(sidecar.value("copies").toInt(), 1);
        QCOMPARE(sidecar.value("dpi").toInt(), 1200);
    }

    void spoolFailures_data()
    {
        QTest::addColumn<QString>("spool");
        QTest::addColumn<QString>("message");
        // An option given with an empty value still asks for spooling, so it has to fail rather
        // than be treated as if the option were absent.
        QTest::newRow("empty folder value") << QString() << "Print backend is not configured.";
        // An ordinary file stands where the folder should be, so creating the directory fails.
        QTest::newRow("folder is a file") << path("ten.orvo")
                                          << "Could not create file print spool directory. '" + path("ten.orvo")
                                                 + "': Not a directory.";
    }

    void spoolFailures()
    {
        QFETCH(QString, spool);
        QFETCH(QString, message);
        const QString out = path("spool-fail.pdf");
        // Removed so that the page count at the end speaks for this run's output and not for that
        // of the row before.
        QFile::remove(out);
        const BatchRun run = runBatch({"--file-spool-dir", spool, "-o", out, path("ten.orvo")});
        QCOMPARE(run.exitCode, 255);
        QCOMPARE(run.lastErrLine(), QString("Error: could not spool rendered output: \"%1\"").arg(message));
        QCOMPARE(pdfPageCount(out), 1); // the output stays
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
ORVO_TEST_MAIN(TestBatchCli)
#include "tst_batch_cli.moc"
