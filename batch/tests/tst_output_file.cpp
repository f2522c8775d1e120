// The rendered output file: completeness check and replacement of the target.

#include "batch/FilePrintBackend.h"
#include "batch/OutputFile.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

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

    // A failed output leaves the old file as it was and nothing beside it.
    void failedCommitKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("out.pdf");
        QVERIFY(write(target, "old"));
        {
            OutputFile output(target);
            QVERIFY(output.prepare());
            // The hidden file beside the target, written through its descriptor.
            const QStringList hidden = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".out.pdf-"));
            QCOMPARE(hidden.size(), 1);
            QVERIFY(hidden.first().endsWith(".tmp.pdf"));
            QVERIFY(output.pdfDevice());
            const QByteArray cut = samplePdf().left(300);
            QCOMPARE(output.pdfDevice()->write(cut), qint64(cut.size()));
            QVERIFY(!output.commit());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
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

    // A folder that cannot be written into gives no temporary file.
    void unwritableFolder()
    {
        OutputFile output(mDir.filePath("missing/folder/out.pdf"));
        QVERIFY(!output.prepare());
        QVERIFY(!output.commit());
    }
};

ORVO_TEST_MAIN(TestOutputFile)
#include "tst_output_file.moc"
