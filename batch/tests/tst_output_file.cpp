// The rendered output file: completeness check and replacement of the target.

#include "batch/FilePrintBackend.h"
#include "batch/OutputFile.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/file.h>
#include <unistd.h>

using orvo::batch::OutputFile;

namespace {

QByteArray samplePdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Hello"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("World"));
    }
    return bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOutputFile : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void completePdf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        const QByteArray pdf = samplePdf();
        QTest::newRow("complete") << pdf << true;
        QTest::newRow("tail cut") << pdf.left(pdf.size() / 2) << false;
        QTest::newRow("end marker only cut") << pdf.left(pdf.lastIndexOf("%%EOF")) << false;
        QTest::newRow("block lost in the middle") << (pdf.left(200) + pdf.mid(300)) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a PDF") << QByteArray("hello world, this is no PDF at all.\n%%EOF\n") << false;
    }

    void completePdf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        const QString path = mDir.filePath("check.pdf");
        QVERIFY(write(path, bytes));
        QCOMPARE(orvo::batch::isCompletePdf(path), complete);
    }

    // A failed output leaves the old file as it was and nothing beside it;
    // while it is written the only file beside it (where there is one at
    // all) is the hidden one, readable by its owner alone.
    void failedCommitKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("out.pdf");
        QVERIFY(write(target, "old"));
        {
            OutputFile output(target);
            QVERIFY(output.prepare());
            const QStringList beside = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            QVERIFY2(beside == QStringList{"out.pdf"}
                         || beside == QStringList({OutputFile::hiddenName("out.pdf", 255), "out.pdf"}),
                     qPrintable(beside.join(' ')));
            QVERIFY(output.pdfDevice());
            const QByteArray cut = samplePdf().left(300);
            QCOMPARE(output.pdfDevice()->write(cut), qint64(cut.size()));
            QVERIFY(!output.commit());
            QCOMPARE(output.problem(), QString("The written file is incomplete."));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    // The hidden name fits the longest name a folder takes, cut where a
    // character starts, and is the same for every run of one output.
    void hiddenNameFits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "out.pdf";
        QTest::newRow("255 bytes") << QString(251, 'L') + ".pdf";
        QTest::newRow("255 bytes of two-byte characters") << QString(125, QChar(0xe9)) + "x.pdf";
        QTest::newRow("255 bytes of three-byte characters") << QString(84, QChar(0x65e5)) + "x.zpl";
        QTest::newRow("long suffix") << "a." + QString(200, 'x');
    }

    void hiddenNameFits()
    {
        QFETCH(QString, name);
        const QString hidden = OutputFile::hiddenName(name, 255);
        QCOMPARE(OutputFile::hiddenName(name, 255), hidden);
        QVERIFY(OutputFile::hiddenName(name, 255, true) != hidden);
        const QByteArray bytes = QFile::encodeName(hidden);
        QVERIFY2(bytes.size() <= 255, hidden.toUtf8().constData());
        QCOMPARE(QFile::decodeName(bytes), hidden); // no character cut in two
        QVERIFY(hidden.startsWith('.' + name.left(8)));
        QVERIFY2(QRegularExpression("-[0-9a-f]{16}\\.tmp(\\.[^.]{1,16})?$").match(hidden).hasMatch(), qPrintable(hidden));
        // Another name of the same beginning gets another hidden name.
        QVERIFY(OutputFile::hiddenName(name + "x", 255) != hidden);
        // The file system takes it.
        QVERIFY(write(mDir.filePath(hidden), "probe"));
        QVERIFY(QFile::remove(mDir.filePath(hidden)));
    }

    // What a stopped run left at the hidden name of an output it replaced is
    // removed by the next run of that output; a file that a running program
    // holds there is left alone, and the run names it.
    void leftoverOfAStoppedRun_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("left by a stopped run") << false;
        QTest::newRow("held by a running one") << true;
    }

    void leftoverOfAStoppedRun()
    {
        QFETCH(bool, held);
        QTemporaryDir dir;
        const QString target = dir.filePath("out.pdf");
        const QString hidden = dir.filePath(OutputFile::hiddenName("out.pdf", 255));
        QVERIFY(write(target, "old"));
        QVERIFY(write(hidden, "partial"));
        QFile holder(hidden);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        if (held)
            QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        const QByteArray pdf = samplePdf();
        OutputFile output(target);
        QVERIFY(output.prepare());
        QCOMPARE(output.pdfDevice()->write(pdf), qint64(pdf.size()));
        const bool committed = output.commit();
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (held) {
            // A file without a name meets the held one on its way over the
            // target, and stops there; a hidden one takes a name of its own.
            QCOMPARE(readAll(hidden), QByteArray("partial"));
            if (!committed)
                QCOMPARE(output.problem(), orvo::batch::takenNameText(hidden));
            QCOMPARE(file.readAll(), committed ? pdf : QByteArray("old"));
        } else {
            QVERIFY(committed);
            QCOMPARE(file.readAll(), pdf);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
        }
    }

    // Only what a stopped run of this program can have left is cleared from
    // a hidden name: never a file that a running program holds, has a
    // second name or is another user's; a link goes, what it names stays.
    void clearsOnlyLeftovers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("left by a stopped run") << "stopped" << true;
        QTest::newRow("held by a running program") << "held" << false;
        QTest::newRow("a link") << "link" << true;
        QTest::newRow("a file with a second name") << "hard link" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("another user's file") << "other user" << false;
    }

    void clearsOnlyLeftovers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cleared);
        if (kind == "other user" && ::geteuid() != 0)
            QSKIP("needs root to give a file to another user");
        QTemporaryDir dir;
        const QString name = ".out.pdf-0123456789abcdef.tmp.pdf";
        const QString at = dir.filePath(name);
        const QString kept = dir.filePath("kept");
        QVERIFY(write(kept, "kept"));
        QFile holder(at);
        if (kind == "link") {
            QVERIFY(QFile::link(kept, at));
        } else if (kind == "hard link") {
            QCOMPARE(::link(QFile::encodeName(kept).constData(), QFile::encodeName(at).constData()), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(at));
        } else {
            QVERIFY(write(at, "partial"));
            if (kind == "held")
                QVERIFY(holder.open(QIODevice::ReadOnly) && ::flock(holder.handle(), LOCK_EX | LOCK_NB) == 0);
            if (kind == "other user")
                QCOMPARE(::chown(QFile::encodeName(at).constData(), 4271, 4271), 0);
        }
        orvo::batch::OpenedFolder folder;
        QVERIFY(folder.open(dir.path()));
        QCOMPARE(orvo::batch::FolderFile::clearLeftover(folder, name), cleared);
        QCOMPARE(QFileInfo::exists(at) || QFileInfo(at).isSymLink(), !cleared);
        QCOMPARE(readAll(kept), QByteArray("kept"));
    }

    // A link keeps pointing at the file it named, which gets the new content
    // with its permissions kept.
    void linkedTargetIsReplacedBehindTheLink()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.pdf");
        QVERIFY(write(real, "old"));
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = dir.filePath("link.pdf");
        QVERIFY(QFile::link(real, link));
        const QByteArray pdf = samplePdf();
        {
            OutputFile output(link);
            QVERIFY(output.prepare());
            QCOMPARE(output.pdfDevice()->write(pdf), qint64(pdf.size()));
            QVERIFY(output.commit());
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QFile file(real);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), pdf);
        QCOMPARE(QFileInfo(real).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
    }

    // The finished output's name taken before the spool copy reads it: the
    // copy is refused and names it, nothing reaches the spool, a link that
    // took it goes (never what it names), another file stays as it is.
    void spoolRefusesATakenOutput_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a link to another file") << true;
        QTest::newRow("another file") << false;
    }

    void spoolRefusesATakenOutput()
    {
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString target = dir.filePath("out.pdf");
        const QString secret = dir.filePath("secret.pdf");
        QVERIFY(write(secret, "secret"));
        const QByteArray pdf = samplePdf();
        OutputFile output(target);
        QVERIFY(output.prepare());
        QCOMPARE(output.pdfDevice()->write(pdf), qint64(pdf.size()));
        QVERIFY(output.commit());
        QCOMPARE(OutputFile::committed(target), &output);
        QVERIFY(QFile::remove(target));
        QVERIFY(link ? QFile::link(secret, target) : write(target, "someone else's"));

        orvo::print::FilePrintBackend backend(dir.filePath("spool"));
        orvo::print::PrintResult result;
        QVERIFY(!backend.printFile("file-spool", target, orvo::print::PrintSettings(), result));
        QCOMPARE(result.errors, QStringList({"Could not copy print file into spool directory.",
                                             "'" + target + "' was taken by something else; nothing is written, "
                                                            "read or renamed through it."}));
        QCOMPARE(QDir(dir.filePath("spool")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(QFileInfo(target).exists() || QFileInfo(target).isSymLink(), !link);
        QFile file(secret);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("secret"));
    }

    // A folder that cannot be written into gives no temporary file, and
    // the system's reason.
    void unwritableFolder()
    {
        OutputFile output(mDir.filePath("missing/folder/out.pdf"));
        QVERIFY(!output.prepare());
        QCOMPARE(output.problem(), QString("No such file or directory."));
        QVERIFY(!output.commit());
    }
};

ORVO_TEST_MAIN(TestOutputFile)
#include "tst_output_file.moc"
