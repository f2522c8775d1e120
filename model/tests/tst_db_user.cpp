/*
 * Exercises the user side of the Db registry, where registering, replacing and deleting a template
 * also changes files in the user's template folder. initTestCase() writes three files and then
 * loads the database, so later slots start from known content. The slots form a chain: the folder,
 * the registry and the recent list carry over, and some slots need what an earlier one left, such
 * as Mine 20 or Hand 5. Each change is checked twice, in the registry and by reading the file
 * again.
 */
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/FrameRect.h"
#include "model/Settings.h"
#include "model/XmlTemplateParser.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QFileInfo>

using namespace vestra::model;

namespace {

Distance pt(double v) { return Distance::pt(v); }

QString userDir()
{
    return FileUtil::userTemplatesDir().absolutePath();
}

// The extra text goes in ahead of the frame, which lets a caller add a Meta element. The geometry
// matches the frame that userTemplate() builds in code.
QString element(const QString &brand, const QString &part, const QString &extra = QString())
{
    return QString("<Template brand=\"%1\" part=\"%2\" size=\"A4\">%3"
                   "<Label-rectangle width=\"100\" height=\"50\">"
                   "<Layout nx=\"2\" ny=\"5\" x0=\"10\" y0=\"10\" dx=\"110\" dy=\"60\"/>"
                   "</Label-rectangle></Template>\n")
        .arg(brand, part, extra);
}

// The comment inside the root element is a marker: deleteFromSharedFile() looks for it to prove
// that removing one template leaves the rest of the file alone.
void writeUserFile(const QString &name, const QString &templates)
{
    QFile f(QDir(userDir()).filePath(name));
    if (f.open(QFile::WriteOnly))
        f.write("<Vestra-templates>\n<!-- kept -->\n" + templates.toUtf8() + "</Vestra-templates>\n");
}

// A file that cannot be opened reads as empty, the same as a file with no bytes.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QFile::ReadOnly) ? f.readAll() : QByteArray();
}

// Parses the file afresh, bypassing the registry, and keeps file order. Equivalents do not show
// up: a file with part 2 and its equivalent 2b gives just "2".
QStringList partsIn(const QString &path)
{
    QStringList parts;
    for (const Template &t : XmlTemplateParser().readFile(path))
        parts << t.part();
    return parts;
}

// Built in memory with no file behind it; the file name is filled in when the template is
// registered.
Template userTemplate(const QString &brand, const QString &part)
{
    Template t(brand, part, "mine", "A4", Distance(210, Units::MM), Distance(297, Units::MM), pt(0));
    FrameRect frame(pt(100), pt(50), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(2, 5, pt(10), pt(10), pt(110), pt(60)));
    t.addFrame(frame);
    return t;
}

// Hidden files are listed as well, so leftovers with a leading dot would be noticed. The order is
// by name with case respected, which puts "Mine_3.template" before "clash-templates.xml".
QStringList filesInUserDir()
{
    return QDir(userDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestDbUser : public QObject
{
    Q_OBJECT

    QByteArray mSharedBefore;
    // The bytes of both files as written, taken before Db::init(), so that startupWritesNothing()
    // can compare them exactly.
    QByteArray mSingleBefore;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        Settings::init();

        // The files must exist before Db::init(), which reads the folder. This one holds two
        // ordinary templates and one equivalent, to test files that several templates share.
        writeUserFile("shared-templates.xml",
                      element("Mine", "1", "<Meta category=\"label\"/>") + element("Mine", "2")
                          + "<Template brand=\"Mine\" part=\"2b\" equiv=\"2\"/>\n");
        writeUserFile("Mine_3.template", element("Mine", "3"));
        // Takes the name of a shipped template on purpose; the shipped one must win.
        writeUserFile("clash-templates.xml", element("Avery", "5160"));
        mSharedBefore = contents(QDir(userDir()).filePath("shared-templates.xml"));
        mSingleBefore = contents(QDir(userDir()).filePath("Mine_3.template"));

        orvo::test::MessageCatcher catcher;
        Db::init();
        // The clash is the sole warning, so the equivalent 2b in the shared file is passed over in
        // silence.
        QCOMPARE(catcher.warnings(), QStringList({"Duplicate template name:  \"Avery 5160\""}));
    }

    void startupWritesNothing()
    {
        QCOMPARE(filesInUserDir(), QStringList({"Mine_3.template", "clash-templates.xml",
                                                "shared-templates.xml"}));
        QCOMPARE(contents(QDir(userDir()).filePath("shared-templates.xml")), mSharedBefore);
        QCOMPARE(contents(QDir(userDir()).filePath("Mine_3.template")), mSingleBefore);

        const QString shared = QDir(userDir()).absoluteFilePath("shared-templates.xml");
        // Both templates come from one file and must both remember that file, since deleting them
        // later depends on it.
        for (const QString part : {"1", "2"}) {
            QVERIFY(Db::isUserTemplateKnown("Mine", part));
            const Template t = Db::lookupUserTemplateFromBrandPart("Mine", part);
            QVERIFY(t.isUserDefined());
            QCOMPARE(t.fileName(), shared);
        }
        QCOMPARE(Db::lookupUserTemplateFromBrandPart("Mine", "1").categories(),
                 QStringList({"label"}));
        QVERIFY(!Db::isTemplateKnown("Mine", "2b")); // no equivalents pass for user files
        // The rejected template leaves no trace on the user side, while the name stays known as a
        // system template.
        QVERIFY(!Db::isUserTemplateKnown("Avery", "5160"));
        QVERIFY(Db::isSystemTemplateKnown("Avery", "5160"));

        // Loading user templates also puts them in the recent list.
        const QStringList recent = Settings::recentTemplateList();
        for (const QString name : {"Mine 1", "Mine 2", "Mine 3"})
            QVERIFY(recent.contains(name));

        // User templates take part in the sorted list.
        const QList<Template> all = Db::templates();
        int found = 0;
        for (const Template &t : all)
            if (t.brand() == "Mine")
                ++found;
        // Parts 1, 2 and 3. The equivalent 2b would make it four.
        QCOMPARE(found, 3);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Acme" << "5160" << "Acme_5160.template";
        QTest::newRow("blank kept") << "Acme Co" << "A 1" << "Acme Co_A 1.template";
        // The brand "../../etc" becomes "..%2F..%2Fetc": with its separators encoded it is one
        // plain file name and cannot lead out of the folder.
        QTest::newRow("separators") << "../../etc" << "x/y\\z" << "..%2F..%2Fetc_x%2Fy%5Cz.template";
        // Dots need no encoding, because joined with the underscore and the suffix they no longer
        // form a path step.
        QTest::newRow("parent step") << ".." << ".." << ".._...template";
        // The first bare underscore divides brand from part, so one inside the brand is encoded.
        // Without that, brand "a_b" with part "c" and brand "a" with part "b_c" would both give
        // "a_b_c.template".
        QTest::newRow("underscore in brand") << "a_b" << "c" << "a%5Fb_c.template";
        QTest::newRow("underscore in part") << "a" << "b_c" << "a_b_c.template";
        // The percent sign is encoded too, or the brand "A%2FB" would get the same file as "A/B".
        QTest::newRow("percent") << "A%2FB" << "1" << "A%252FB_1.template";
        QTest::newRow("control") << "A\nB" << "1" << "A%0AB_1.template";
    }

    void fileNames()
    {
        QFETCH(QString, brand);
        QFETCH(QString, part);
        QFETCH(QString, fileName);
        const QString path = Db::userTemplateFileName(brand, part);
        QCOMPARE(path, QDir(userDir()).absoluteFilePath(fileName));
        QCOMPARE(QFileInfo(path).absolutePath(), userDir());
        // A second call must give the same path, because later code finds the file by computing
        // its name again.
        QCOMPARE(Db::userTemplateFileName(brand, part), path);
    }

    void registerAndReplace()
    {
        // Registering writes the file, marks the stored template as user defined, records its path
        // and moves its name to the front of the recent list.
        QVERIFY(Db::registerUserTemplate(userTemplate("Mine", "10")));
        const QString file = QDir(userDir()).absoluteFilePath("Mine_10.template");
        QCOMPARE(partsIn(file), QStringList({"10"}));
        const Template stored = Db::lookupUserTemplateFromBrandPart("Mine", "10");
        QVERIFY(stored.isUserDefined());
        QCOMPARE(stored.fileName(), file);
        QCOMPARE(Settings::recentTemplateList().first(), QString("Mine 10"));
        QVERIFY(Db::templates().contains(stored));
        // Nothing but the template file itself is left behind.
        QVERIFY(!filesInUserDir().join(' ').contains('~'));
        // Three files from initTestCase() plus the new one; this count holds only while no earlier
        // slot has added or removed files.
        QCOMPARE(filesInUserDir().size(), 4);

        // Replacing: delete the old one, register the new one.
        QVERIFY(Db::deleteUserTemplateByBrandPart("Mine", "10"));
        // The file held nothing else, so it goes with the template.
        QVERIFY(!QFile::exists(file));
        QVERIFY(!Db::templates().contains(stored));
        Template changed = userTemplate("Mine", "10");
        changed.setProductUrl("https://example.com/10");
        // The same name can be registered again only because it was deleted first; a known name is
        // refused.
        QVERIFY(Db::registerUserTemplate(changed));
        QCOMPARE(XmlTemplateParser().readFile(file).first().productUrl(),
                 QString("https://example.com/10"));

        // A hostile name still lands in the user folder.
        QVERIFY(Db::registerUserTemplate(userTemplate("../..", "x/y")));
        QVERIFY(QFile::exists(Db::userTemplateFileName("../..", "x/y")));
        QVERIFY(Db::deleteUserTemplateByBrandPart("../..", "x/y"));
        QVERIFY(!QFile::exists(Db::userTemplateFileName("../..", "x/y")));
    }

    void refusals()
    {
        orvo::test::MessageCatcher catcher;
        QVERIFY(!Db::registerUserTemplate(userTemplate("Avery", "5160")));
        QCOMPARE(catcher.warnings(), QStringList({"Duplicate template name:  \"Avery 5160\""}));
        // The refusal comes before writing, so no file appears for the rejected template.
        QVERIFY(!QFile::exists(Db::userTemplateFileName("Avery", "5160")));

        catcher.clear();
        QVERIFY(!Db::deleteUserTemplateByBrandPart("Avery", "5160"));
        // Two steps report here: the lookup finds no user template and returns an empty one, and
        // the delete then refuses that one. Its name is empty, hence the empty quotes.
        QCOMPARE(catcher.warnings(),
                 QStringList({"Unknown user template brand, part:  \"Avery\" ,  \"5160\"",
                              "Not a user defined template: \"\""}));
        QVERIFY(Db::isSystemTemplateKnown("Avery", "5160"));

        // A file that cannot be written leaves the database as it was.
        catcher.clear();
        const QString blocked = Db::userTemplateFileName("Mine", "ro");
        QVERIFY(QDir().mkpath(blocked)); // a folder where the file should go
        QVERIFY(!Db::registerUserTemplate(userTemplate("Mine", "ro")));
        QVERIFY(!Db::isTemplateKnown("Mine", "ro"));
        // The failed open is reported first, then the failed save as a whole.
        QCOMPARE(catcher.warnings().size(), 2);
        QVERIFY(catcher.warnings().first().startsWith("Error: Cannot open file "));
        QCOMPARE(catcher.warnings().last(),
                 QString("Problem writing user template \"%1\"").arg(blocked));
        // Removed again, since later slots work with the contents of this folder.
        QVERIFY(QDir().rmdir(blocked));
    }

    void deleteFromSharedFile()
    {
        const QString shared = QDir(userDir()).absoluteFilePath("shared-templates.xml");
        QVERIFY(Db::deleteUserTemplateByBrandPart("Mine", "1"));
        QVERIFY(!Db::isTemplateKnown("Mine", "1"));
        // The file stays, without that template; the rest is untouched.
        QCOMPARE(partsIn(shared), QStringList({"2"}));
        const QByteArray now = contents(shared);
        // The equivalent and the comment never entered the registry, so their survival shows that
        // the file is edited and not rebuilt from known templates.
        QVERIFY(now.contains("equiv=\"2\""));
        QVERIFY(now.contains("<!-- kept -->"));
        QVERIFY(Db::isUserTemplateKnown("Mine", "2"));

        QVERIFY(Db::deleteUserTemplateByBrandPart("Mine", "2"));
        QVERIFY(QFile::exists(shared)); // the equivalent declaration is still there
        QVERIFY(partsIn(shared).isEmpty());

        // In contrast to the shared file, this one holds a single template and is removed with it.
        QVERIFY(Db::deleteUserTemplateByBrandPart("Mine", "3"));
        QVERIFY(!QFile::exists(QDir(userDir()).absoluteFilePath("Mine_3.template")));
    }

    void registerIntoSharedName()
    {
        // A hand-made file that already bears the name keeps its other templates.
        writeUserFile("Hand_1.template", element("Hand", "5"));
        {
            orvo::test::MessageCatcher catcher; // the others are known already
            // Reads the whole folder again. Mine 1, 2 and 3 do not return, because deleting them
            // also took them off the disk.
            Db::readUserTemplatesFromDir(QDir(userDir()));
        }
        QVERIFY(Db::isUserTemplateKnown("Hand", "5"));
        QVERIFY(Db::registerUserTemplate(userTemplate("Hand", "1")));
        const QString file = Db::userTemplateFileName("Hand", "1");
        // The new template is added after the existing one, and deleting it takes out just that
        // one. Hand 5 stays behind and is needed by replaceRefusals().
        QCOMPARE(partsIn(file), QStringList({"5", "1"}));
        QVERIFY(Db::deleteUserTemplateByBrandPart("Hand", "1"));
        QCOMPARE(partsIn(file), QStringList({"5"}));
    }

    void replaceInPlace()
    {
        QVERIFY(Db::registerUserTemplate(userTemplate("Mine", "20")));
        const QString file = Db::userTemplateFileName("Mine", "20");
        Template changed = userTemplate("Mine", "20");
        changed.setProductUrl("https://example.com/20");
        QString error;
        // Unlike registerUserTemplate(), this accepts a name that is already known and needs no
        // delete first. Mine 20 stays registered for replaceWriteFailures().
        QVERIFY(Db::replaceUserTemplate(changed, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(XmlTemplateParser().readFile(file).first().productUrl(),
                 QString("https://example.com/20"));
        const Template stored = Db::lookupUserTemplateFromBrandPart("Mine", "20");
        QCOMPARE(stored.productUrl(), QString("https://example.com/20"));
        QCOMPARE(stored.fileName(), file);
        QCOMPARE(Settings::recentTemplateList().first(), QString("Mine 20"));

        // A name the database knows from elsewhere is refused with a reason.
        orvo::test::MessageCatcher catcher;
        // Emptied before reuse, so that the text checked below can come only from the refused
        // call.
        error.clear();
        QVERIFY(!Db::registerUserTemplate(userTemplate("Mine", "20"), &error));
        QVERIFY(error.contains("Mine 20"));
    }

    void replaceRefusals_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("reason");
        QTest::newRow("built-in") << "Avery" << "5160" << "built-in";
        // Hand 5 was read from "Hand_1.template", while its own name would give "Hand_5.template".
        // Replacing is refused, and the reason names the file that really holds it.
        QTest::newRow("read from another file") << "Hand" << "5" << "Hand_1.template";
    }

    void replaceRefusals()
    {
        QFETCH(QString, brand);
        QFETCH(QString, part);
        QFETCH(QString, reason);
        // Both the file list and the registered entry are recorded first, to show that a refusal
        // changes neither.
        const QStringList before = filesInUserDir();
        const Template old = Db::lookupTemplateFromBrandPart(brand, part);
        QVERIFY(!old.isNull());

        orvo::test::MessageCatcher catcher;
        QString error;
        QVERIFY(!Db::replaceUserTemplate(userTemplate(brand, part), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(filesInUserDir(), before);
        QCOMPARE(Db::lookupTemplateFromBrandPart(brand, part).fileName(), old.fileName());
    }

    void replaceWriteFailures()
    {
        orvo::test::MessageCatcher catcher;
        // A folder where the file should go: nothing is registered.
        const QString blocked = Db::userTemplateFileName("Mine", "blocked");
        QVERIFY(QDir().mkpath(blocked));
        QString error;
        QVERIFY(!Db::replaceUserTemplate(userTemplate("Mine", "blocked"), &error));
        QVERIFY(error.contains("could not be written"));
        QVERIFY(!Db::isTemplateKnown("Mine", "blocked"));
        QVERIFY(QDir().rmdir(blocked));

        // A folder that cannot be written keeps the old file byte for byte.
        const QString file = Db::userTemplateFileName("Mine", "20");
        const QByteArray before = contents(file);
        QFile::Permissions dirPerms = QFile::permissions(userDir());
        // Leaves the folder readable and searchable but not writable. The failure expected below
        // relies on the save needing write access to the folder itself, as creating or renaming a
        // file does.
        QVERIFY(QFile::setPermissions(userDir(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(QDir(userDir()).filePath("probe"));
        // Root may write regardless of permission bits. If this probe can be created, the failure
        // cannot be provoked, so the probe is removed, the permissions are restored and the rest
        // is skipped.
        const bool writable = probe.open(QFile::WriteOnly);
        if (writable) {
            probe.remove();
            QFile::setPermissions(userDir(), dirPerms);
            QSKIP("permissions are not enforced for this user (root)");
        }
        Template changed = userTemplate("Mine", "20");
        changed.setProductUrl("https://example.com/lost");
        error.clear();
        const bool replaced = Db::replaceUserTemplate(changed, &error);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the folder locked for whatever runs next.
        QFile::setPermissions(userDir(), dirPerms);
        QVERIFY(!replaced);
        QVERIFY(error.contains("could not be written"));
        QCOMPARE(contents(file), before);
        // The registry must keep the old template as well, so that it still agrees with the file.
        QCOMPARE(Db::lookupUserTemplateFromBrandPart("Mine", "20").productUrl(),
                 QString("https://example.com/20"));
    }
};

ORVO_TEST_MAIN(TestDbUser)
#include "tst_db_user.moc"
