/*
 * Pins the version constants to exact text and checks the diagnostic report line by line.
 * Machine-dependent lines are expected through live QSysInfo, QLibraryInfo and QLocale calls,
 * while headings, labels and the version stay literal.
 */
#include "model/Version.h"
#include "tests/support/TestMain.h"

#include <QLibraryInfo>
#include <QSysInfo>

using namespace vestra::model;

class TestVersion : public QObject
{
    Q_OBJECT

private slots:
    void constants()
    {
        QCOMPARE(Version::ORGANIZATION_NAME, QString("ORVO"));
        QCOMPARE(Version::APPLICATION_NAME, QString("orvo-quillmark"));
        QCOMPARE(Version::DESKTOP_FILE_NAME, QString("com.orvo.quillmark"));
        QCOMPARE(Version::STRING, QString("0.1-Unkonwn?"));
        QCOMPARE(Version::LONG_STRING, QString("0.1-Unkonwn? (exported 2026-11-09)"));
        QVERIFY(!Version::ORGANIZATION_DOMAIN.isEmpty());
        // QUrl counts an empty string as invalid, so this also rules out an empty address.
        QVERIFY(QUrl(Version::WEBSITE).isValid());
        QVERIFY(QUrl(Version::BUG_WEBSITE).isValid());
    }

    void details()
    {
        const QString report = Version::details();
        QVERIFY(!report.endsWith('\n'));
        // The platform line is a literal, so the test holds only when run on the offscreen
        // platform plugin.
        const QStringList expected{
            "> ORVO QUILLMARK",
            ">     Version: 0.1-Unkonwn?",
            "> ",
            "> SYSTEM INFO",
            ">     OS: " + QSysInfo::prettyProductName(),
            ">     Kernel: " + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion(),
            ">     Build CPU Architecture: " + QSysInfo::buildCpuArchitecture(),
            ">     Current CPU Architecture: " + QSysInfo::currentCpuArchitecture(),
            ">     Qt Version: " + QLibraryInfo::version().toString(),
            ">     QPA Platform: offscreen",
            "> ",
            "> LOCALE",
            ">     Name: " + QLocale::system().name(),
        };
        // Comparing whole lists makes line order, line count and the trailing blank in "> "
        // significant.
        QCOMPARE(report.split('\n'), expected);
    }
};

ORVO_TEST_MAIN(TestVersion)

#include "tst_version.moc"
