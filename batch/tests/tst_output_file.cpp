// The rendered output file: completeness check and replacement of the target.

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
            QVERIFY(output.printPath().endsWith(".pdf"));
            QCOMPARE(QFileInfo(output.printPath()).absolutePath(), dir.path());
            QVERIFY(write(output.printPath(), samplePdf().left(300)));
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
            QVERIFY(write(output.printPath(), pdf));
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
