/*
 * Exercises the shared intake helpers for naming, moving, listing and reading against real files,
 * with a fresh temporary directory for each run. The naming and moving checks are data-driven: Qt
 * Test runs the slot once for every row of its `_data` partner. Fixtures come from `touch`, whose
 * one-byte files let the checks tell a moved file from an emptied one and test a size limit.
 */
#include "plugins/automation_common/AutomationCommon.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace orvo::automation;

namespace {

// Creates missing parent folders first, so a case can name a nested path directly. The size and
// content checks below rely on the single byte "x".
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestAutomationCommon : public QObject
{
    Q_OBJECT

private slots:
    // The counter starts at 1 and goes before the last point, so "archive.tar.gz" becomes
    // "archive.tar-1.gz", and a name without a point gains a trailing one. The ".job.json" ending
    // is kept whole: with the plain name and "-1" taken, the next is "x.pdf-2.job.json".
    void uniquePathNaming_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << "a.json" << "a.json";
        QTest::newRow("first") << QStringList{"a.json"} << "a.json" << "a-1.json";
        QTest::newRow("second") << QStringList{"a.json", "a-1.json"} << "a.json" << "a-2.json";
        QTest::newRow("last point") << QStringList{"archive.tar.gz"} << "archive.tar.gz" << "archive.tar-1.gz";
        QTest::newRow("api") << QStringList{"order.api.json"} << "order.api.json" << "order.api-1.json";
        QTest::newRow("no point") << QStringList{"name"} << "name" << "name-1.";
        QTest::newRow("sidecar keeps ending") << QStringList{"x.pdf.job.json", "x.pdf-1.job.json"}
                                              << "x.pdf.job.json" << "x.pdf-2.job.json";
    }
    void uniquePathNaming()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &file : existing)
            QVERIFY(touch(dir.filePath(file)));
        QCOMPARE(uniquePath(dir.path(), name), dir.filePath(expected));
    }

    // The `copyFallback` flag also selects the error wording, so each row pairs the flag with the
    // exact message expected after a failed move.
    void movesAndTheirFailures_data()
    {
        QTest::addColumn<bool>("copyFallback");
        QTest::addColumn<QString>("message");
        QTest::newRow("hot folder") << true << "Could not move hot folder job from '%1' to '%2'.";
        QTest::newRow("rename only") << false << "Could not move '%1' to '%2'.";
    }
    void movesAndTheirFailures()
    {
        QFETCH(bool, copyFallback);
        QFETCH(QString, message);
        IntakeSpec spec;
        spec.copyFallback = copyFallback;
        QTemporaryDir dir;
        const QString source = dir.filePath("in/a.json");
        QVERIFY(touch(source));

        // A target already there is replaced.
        const QString target = dir.filePath("out/a.json");
        QVERIFY(touch(target));
        // Emptying the old target makes the two files differ in size, 0 against 1, so the size
        // check below proves the source's content arrived.
        QFile(target).resize(0);
        AutomationResult result;
        QVERIFY(moveIntakeFile(spec, source, target, result));
        QVERIFY(!QFileInfo::exists(source));
        QCOMPARE(QFileInfo(target).size(), qint64(1));
        QVERIFY(result.errors.isEmpty());

        // A target below a plain file can be reached by neither form.
        QVERIFY(touch(dir.filePath("blocker")));
        const QString blocked = dir.filePath("blocker/a.json");
        QVERIFY(!moveIntakeFile(spec, target, blocked, result));
        QCOMPARE(result.errors, QStringList{message.arg(target, blocked)});
        // A failed move must leave its source where it was.
        QVERIFY(QFileInfo::exists(target));
    }

    void renameFormCreatesTheTargetFolder()
    {
        QTemporaryDir dir;
        QVERIFY(touch(dir.filePath("a.json")));
        AutomationResult result;
        QVERIFY(moveFileByRename(dir.filePath("a.json"), dir.filePath("x/y/a.json"), result));
        QVERIFY(QFileInfo(dir.filePath("x/y/a.json")).isFile());
    }

    void listingRules()
    {
        QTemporaryDir dir;
        // "b.json" and "B.json" must be two files, so this case needs a case-sensitive file
        // system.
        for (const char *name : {"b.json", "B.json", "a.JSON", "c.orvojob", ".hidden.json", "d.txt"})
            QVERIFY(touch(dir.filePath(name)));
        QDir(dir.path()).mkdir("y.json");
        const QStringList patterns{"*.json", "*.orvojob"};
        QStringList names;
        for (const QFileInfo &file : listFilesByName(dir.path(), patterns))
            names << file.fileName();
        // Order follows character codes: "B" (66), "a" (97), "b" (98). The patterns ignore case,
        // so "a.JSON" is listed, while the hidden file, the folder "y.json" and "d.txt" are left
        // out.
        QCOMPARE(names, (QStringList{"B.json", "a.JSON", "b.json", "c.orvojob"}));

        const QDateTime now = QDateTime::currentDateTime();
        // This order differs from the name order on purpose. Each file is made 10 seconds older
        // than the one before, from 0 to -30, a gap that coarse file timestamps still resolve.
        const QStringList order{"b.json", "c.orvojob", "B.json", "a.JSON"};
        for (int i = 0; i < order.size(); ++i) {
            QFile file(dir.filePath(order.at(i)));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(-10 * i), QFileDevice::FileModificationTime));
        }
        names.clear();
        for (const QFileInfo &file : listFilesNewestFirst(dir.path(), patterns))
            names << file.fileName();
        QCOMPARE(names, order);
        QVERIFY(listFilesByName(dir.filePath("missing"), patterns).isEmpty());
    }

    void boundedReadAndInsideTest()
    {
        QTemporaryDir dir;
        QVERIFY(touch(dir.filePath("w/a.json")));
        QByteArray data;
        QVERIFY(readBoundedFile(dir.filePath("w/a.json"), data));
        QCOMPARE(data, QByteArray("x"));
        // A limit of 0 refuses the one-byte file.
        QVERIFY(!readBoundedFile(dir.filePath("w/a.json"), data, 0));
        QVERIFY(!readBoundedFile(dir.filePath("w"), data));

        QVERIFY(isInsideFolder(dir.filePath("w/a.json"), dir.filePath("w")));
        // As text this path starts with the folder's own path, yet it resolves to a sibling, so a
        // plain prefix comparison would wrongly accept it.
        QVERIFY(!isInsideFolder(dir.filePath("w/../w2/a.json"), dir.filePath("w")));
        QVERIFY(touch(dir.filePath("outside.pdf")));
        // The link lies inside the folder but its target does not, and the target decides.
        QVERIFY(QFile::link(dir.filePath("outside.pdf"), dir.filePath("w/link.pdf")));
        QVERIFY(!isInsideFolder(dir.filePath("w/link.pdf"), dir.filePath("w")));
        QVERIFY(!isInsideFolder(dir.filePath("w/missing.pdf"), dir.filePath("w")));
    }
};

ORVO_TEST_MAIN(TestAutomationCommon)
#include "tst_automation_common.moc"
