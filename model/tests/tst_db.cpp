/*
 * Exercises the static Db registry with the shipped data and with small XML files written to
 * temporary folders. initTestCase() fills the registry once, and what a later slot registers stays
 * in it until the process ends. The order of the slots therefore matters: shippedData() demands a
 * frame on each template, which the frameless ones added by later slots would not meet. Warnings
 * are part of the contract, so a MessageCatcher collects them and their exact text is compared.
 */
#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Settings.h"
#include "model/StrUtil.h"
#include "tests/support/MessageCatcher.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>

using namespace vestra::model;

namespace {

Distance pt(double v) { return Distance::pt(v); }

// Wraps the given elements in the root element and returns the path, or a null string if the file
// cannot be opened. The QFile closes when it leaves scope, so the text is on disk before a caller
// has the folder read.
QString writeFile(const QString &dir, const QString &name, const QString &templates)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QFile::WriteOnly))
        return QString();
    f.write("<Vestra-templates>\n" + templates.toUtf8() + "\n</Vestra-templates>\n");
    return path;
}

// Two columns by five rows of 100 x 50 labels, with steps of 110 and 60 that leave gaps of 10. The
// geometry is the same for each call, so templates built here count as similar to each other. The
// two-argument arg() fills both markers in one pass, so a percent sign in the brand is not taken
// for a marker.
QString fixture(const QString &brand, const QString &part)
{
    return QString("<Template brand=\"%1\" part=\"%2\" size=\"A4\">"
                   "<Label-rectangle width=\"100\" height=\"50\">"
                   "<Layout nx=\"2\" ny=\"5\" x0=\"10\" y0=\"10\" dx=\"110\" dy=\"60\"/>"
                   "</Label-rectangle></Template>\n")
        .arg(brand, part);
}

QStringList names(const QList<Template> &templates)
{
    QStringList out;
    for (const Template &t : templates)
        out << t.name();
    return out;
}

} // namespace

class TestDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt derives the default places for settings and application data from these names, so
        // they are set before Settings and Db start up.
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        Settings::init();
        // Created after Settings::init(), so just the warnings from loading the database count.
        // Shipped data must load without a single one.
        orvo::test::MessageCatcher catcher;
        Db::init();
        QVERIFY2(catcher.warnings().isEmpty(), qPrintable(catcher.warnings().join('\n')));
    }

    void shippedData()
    {
        QVERIFY(Db::papers().size() >= 20);
        // The id and name lists must run parallel to the object lists, with no entry dropped or
        // merged.
        QCOMPARE(Db::paperIds().size(), Db::papers().size());
        QCOMPARE(Db::paperNames().size(), Db::papers().size());
        QVERIFY(Db::isPaperIdKnown("A4"));
        QVERIFY(Db::isPaperIdKnown("US-Letter"));
        QVERIFY(Db::lookupPaperFromId("A4").isSizeIso());
        QVERIFY(Db::lookupPaperFromId("US-Letter").isSizeUs());
        QVERIFY(!Db::categories().isEmpty());
        QCOMPARE(Db::categoryIds().size(), Db::categories().size());
        QVERIFY(!Db::vendors().isEmpty());
        QCOMPARE(Db::vendorNames().size(), Db::vendors().size());

        const QList<Template> all = Db::templates();
        int equivalents = 0;
        QSet<QString> kinds;
        for (const Template &t : all) {
            QVERIFY2(t.frame(), qPrintable(t.name()));
            // typeid on the dereferenced pointer gives the dynamic class of the frame, so the set
            // ends up with one entry per frame shape in use.
            kinds << typeid(*t.frame()).name();
            // Every category a template names is a known one.
            for (const QString &c : t.categories())
                QVERIFY2(Db::isCategoryIdKnown(c), qPrintable(t.name() + ": " + c));
            // An equivalent names its base by part alone; the brand is its own. It must match the
            // base in geometry and take over its description.
            if (!t.equivPart().isEmpty()) {
                ++equivalents;
                const Template base = Db::lookupTemplateFromBrandPart(t.brand(), t.equivPart());
                QVERIFY(base.isSimilarTo(t));
                QCOMPARE(t.description(), base.description());
            }
        }
        // Guards the checks above from passing merely because no equivalent was loaded.
        QVERIFY(equivalents > 0);
        QCOMPARE(kinds.size(), 6); // every frame shape ships

        // Generic templates for every paper.
        const QStringList allNames = names(all);
        // A set keeps the lookups below cheap, as there are up to four for each paper.
        const QSet<QString> nameSet(allNames.begin(), allNames.end());
        for (const Paper &p : Db::papers()) {
            // An envelope gets a single template: the id X gives "Generic X-ENV". Other papers get
            // four grids, from "Generic X-1x1" to "Generic X-2x2".
            if (p.type() == Paper::ENVELOPE) {
                QVERIFY(nameSet.contains("Generic " + p.id() + "-ENV"));
            } else {
                for (const char *grid : {"1x1", "1x2", "2x1", "2x2"})
                    QVERIFY(nameSet.contains("Generic " + p.id() + "-" + grid));
            }
        }
    }

    void templatesAreSorted()
    {
        const QList<Template> all = Db::templates();
        QVERIFY(all.size() > 40);
        // Neighbours may compare equal, so the test is <= 0 and not < 0.
        for (int i = 1; i < all.size(); ++i)
            QVERIFY2(StrUtil::comparePartNames(all[i - 1].name(), all[i].name()) <= 0,
                     qPrintable(all[i - 1].name() + " / " + all[i].name()));

        // A registration shows in the next list, at its place.
        Db::registerTemplate(Template("Sortco", "10", "", "A4", pt(1), pt(1), pt(0)));
        // Registered after 10 but expected before it: digits compare by value and case is ignored.
        // A plain string sort would put "10" ahead of "9" and the upper-case brand ahead of both.
        Db::registerTemplate(Template("Sortco", "9", "", "A4", pt(1), pt(1), pt(0)));
        Db::registerTemplate(Template("SORTCO", "09", "", "A4", pt(1), pt(1), pt(0)));
        const QStringList list = names(Db::templates());
        const int nine = list.indexOf("Sortco 9");
        QVERIFY(nine >= 0);
        // The three must also be adjacent, so taking three names from the position of "Sortco 9"
        // covers them.
        QCOMPARE(list.mid(nine, 3), QStringList({"Sortco 9", "SORTCO 09", "Sortco 10"}));
    }

    void duplicatePapers()
    {
        // Kept for comparison: after the clash, name and width must still be those of the first
        // A4.
        const Paper first = Db::lookupPaperFromId("A4");
        orvo::test::MessageCatcher catcher;
        Db::registerPaper(Paper("A4", "Another A4", pt(1), pt(2), "na", Paper::ENVELOPE));
        // The doubled space is real: the debug stream adds a space after each item, and the text
        // already ends in one. Strings are printed in quotes.
        QCOMPARE(catcher.warnings(), QStringList({"Duplicate paper ID:  \"A4\""}));
        QCOMPARE(Db::lookupPaperFromId("A4").name(), first.name());
        QCOMPARE(Db::lookupPaperFromId("A4").width(), first.width());

        // A new id with a known name is registered; the name now finds the newer one.
        catcher.clear();
        Db::registerPaper(Paper("A4-copy", first.name(), pt(1), pt(2), "iso", Paper::SHEET));
        QVERIFY(catcher.warnings().isEmpty());
        QCOMPARE(Db::lookupPaperFromName(first.name()).id(), QString("A4-copy"));
        // Both papers stay in the name list; the newer one does not push out the older.
        QCOMPARE(Db::paperNames().count(first.name()), 2);
    }

    void equivalentsPass()
    {
        // The first folder's file refers to a part later in itself (fine), to
        // another equivalent (not yet registered) and to a file read later.
        QTemporaryDir first;
        // B1 comes last in the file, yet E1 can use it, because equivalents are resolved after the
        // ordinary templates of the folder. E2 needs E1 and E3 needs L1; neither is known at that
        // point, so both are dropped.
        writeFile(first.path(), "fx-templates.xml",
                  "<Template brand=\"Fx\" part=\"E1\" equiv=\"B1\"/>\n"
                  "<Template brand=\"Fx\" part=\"E2\" equiv=\"E1\"/>\n"
                  "<Template brand=\"Fx\" part=\"E3\" equiv=\"L1\"/>\n"
                      + fixture("Fx", "B1"));
        QTemporaryDir later;
        // B1 appears here a second time to show that the first registration wins and a warning
        // follows.
        writeFile(later.path(), "later-templates.xml", fixture("Fx", "L1") + fixture("Fx", "B1"));

        orvo::test::MessageCatcher catcher;
        Db::readTemplatesFromDir(QDir(first.path()));
        Db::readTemplatesFromDir(QDir(later.path()));
        QVERIFY(Db::isSystemTemplateKnown("Fx", "B1"));
        QVERIFY(Db::isSystemTemplateKnown("Fx", "E1"));
        QVERIFY(!Db::isTemplateKnown("Fx", "E2"));
        // Reading L1 afterwards does not bring E3 back; a dropped equivalent is not tried again.
        QVERIFY(!Db::isTemplateKnown("Fx", "E3"));
        QVERIFY(Db::isSystemTemplateKnown("Fx", "L1"));
        QCOMPARE(Db::lookupTemplateFromBrandPart("Fx", "E1").equivPart(), QString("B1"));
        // The order matters too: two messages for E2, two for E3, then the clash from the second
        // folder.
        QCOMPARE(catcher.warnings(),
                 QStringList({"Error: cannot create equivalent template for  \"Fx\" ,  \"E1\" . "
                              "Forward references not supported.",
                              "Warning: could not create template, Ignored.",
                              "Error: cannot create equivalent template for  \"Fx\" ,  \"L1\" . "
                              "Forward references not supported.",
                              "Warning: could not create template, Ignored.",
                              "Duplicate template name:  \"Fx B1\""}));
    }

    void lookups_data()
    {
        // Selects the lookup to call; lookups() sends a kind it does not test for by name to the
        // brand and part lookup.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("warning");
        // An empty key has its own message, distinct from the one for a key that is not found.
        QTest::newRow("paper id") << "paperId" << "" << "NULL paper id.";
        QTest::newRow("paper id unknown") << "paperId" << "A99" << "Unknown paper ID:  \"A99\"";
        QTest::newRow("paper name") << "paperName" << "" << "NULL paper name.";
        QTest::newRow("paper name unknown") << "paperName" << "Foo"
                                            << "Unknown paper name:  \"Foo\"";
        QTest::newRow("category id") << "categoryId" << "" << "NULL category id.";
        QTest::newRow("category id unknown") << "categoryId" << "zz"
                                             << "Unknown category ID: \"zz\".";
        QTest::newRow("category name unknown") << "categoryName" << "Zz"
                                               << "Unknown category name: \"Zz\".";
        QTest::newRow("vendor") << "vendor" << "" << "NULL vendor name.";
        QTest::newRow("vendor unknown") << "vendor" << "Nobody" << "Unknown vendor name:  \"Nobody\"";
        QTest::newRow("template") << "template" << "" << "NULL template name.";
        QTest::newRow("template unknown") << "template" << "No Such"
                                          << "Unknown template name:  \"No Such\"";
        QTest::newRow("brand part") << "brandPart" << "" << "NULL template brand and/or part.";
        QTest::newRow("brand part unknown") << "brandPart" << "9"
                                            << "Unknown template brand, part:  \"Nobody\" ,  \"9\"";
    }

    void lookups()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, warning);
        orvo::test::MessageCatcher catcher;
        // Set by the branch for the row's kind; a failed lookup must return an empty object along
        // with its warning.
        bool empty = false;
        if (kind == "paperId") {
            const Paper p = Db::lookupPaperFromId(key);
            empty = p.id().isEmpty() && p.width() == Distance() && p.type() == Paper::SHEET;
            QVERIFY(Db::lookupPaperNameFromId(key).isEmpty());
        } else if (kind == "paperName") {
            empty = Db::lookupPaperFromName(key).id().isEmpty();
        } else if (kind == "categoryId") {
            empty = Db::lookupCategoryFromId(key).id().isEmpty();
        } else if (kind == "categoryName") {
            empty = Db::lookupCategoryFromName(key).id().isEmpty();
        } else if (kind == "vendor") {
            empty = Db::lookupVendorFromName(key).name().isEmpty();
        } else if (kind == "template") {
            empty = Db::lookupTemplateFromName(key).isNull();
        } else {
            // An empty key makes the brand empty as well, to get the message for missing input.
            // Otherwise the brand is "Nobody", so the part "9" cannot be found.
            empty = Db::lookupTemplateFromBrandPart(key.isEmpty() ? "" : "Nobody", key).isNull();
        }
        QVERIFY(empty);
        QVERIFY(!catcher.warnings().isEmpty());
        // Just the first warning is compared, because the paperId branch makes a second lookup
        // while the catcher is still active.
        QCOMPARE(catcher.warnings().first(), warning);
    }

    void similarTemplates()
    {
        QTemporaryDir dir;
        writeFile(dir.path(), "sim-templates.xml",
                  fixture("Sim", "1") + fixture("Sim", "2")
                      + "<Template brand=\"Sim\" part=\"3\" size=\"A4\"/>");
        Db::readTemplatesFromDir(QDir(dir.path()));
        // The result is probed with contains() and not compared whole, since the Fx templates
        // registered earlier have the same geometry and may be in it too.
        const QStringList similar = Db::getNameListOfSimilarTemplates("Sim 1");
        QVERIFY(similar.contains("Sim 2"));
        QVERIFY(!similar.contains("Sim 1"));
        QVERIFY(!similar.contains("Sim 3")); // frameless: fits nothing
        QVERIFY(Db::getNameListOfSimilarTemplates("Sim 3").isEmpty());

        orvo::test::MessageCatcher catcher;
        QVERIFY(Db::getNameListOfSimilarTemplates("Sim 99").isEmpty());
        // A single call with an unknown name reports it twice; the test pins both messages.
        QCOMPARE(catcher.warnings(), QStringList({"Unknown template name:  \"Sim 99\"",
                                                  "Unknown template name:  \"Sim 99\""}));
    }

    void dumps()
    {
        orvo::test::MessageCatcher catcher;
        Db::printKnownVendors();
        const QStringList lines = catcher.messages();
        // One heading, one line per vendor and one empty line at the end make the size of the
        // vendor list plus 2.
        QCOMPARE(lines.size(), Db::vendors().size() + 2);
        QCOMPARE(lines.first(), QString("KNOWN VENDORS:"));
        const Vendor v = Db::vendors().first();
        // The odd quotes and spaces come from streaming strings through the debug output and are
        // matched as they are.
        QCOMPARE(lines.at(1), QString("vendor  name=' \"%1\" ,  url=' \"%2\"").arg(v.name(), v.url()));
        QCOMPARE(lines.last(), QString());
    }
};

ORVO_TEST_MAIN(TestDb)
#include "tst_db.moc"
