// One real-display screenshot: the sample project on the Edit page, drawn on
// an X server (Xvfb, started by this test through xvfb-run) and saved as PNG
// in the build folder.

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Db.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/XmlLabelParser.h"
#include "shell/MainWindow.h"
#include "shell/ModernStyle.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QStackedWidget>
#include <QtTest/QtTest>

#include <cstdlib>

using namespace vestra;

namespace {

// Only the presence of this variable counts, not its value. The parent sets it before starting
// this same program again, so main() runs the drawing test there instead of starting another
// xvfb-run.
const char *const kChildMarker = "ORVO_SCREENSHOT_CHILD";

// The child writes this file and the parent checks it. The path is fixed at build time, so both
// processes agree on it.
QString screenshotPath()
{
    return QStringLiteral(ORVO_BINARY_DIR "/designer-edit-page.png");
}

} // namespace

// Runs on the X server.
class ScreenshotChild : public QObject
{
    Q_OBJECT

private slots:
    void editPageWithTheSample()
    {
        // On the offscreen platform the later steps could pass without an X server, so the
        // platform is checked first.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        model::Settings::init();
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        model::Model *doc = model::XmlLabelParser::readFile(
            QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-labels.orvo"));
        QVERIFY(doc);
        MainWindow w;
        w.setModel(doc);
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Exposure only means that the window is on screen. The wait keeps the event loop running
        // so that pending layout and painting can finish before the grab.
        QTest::qWait(300);
        // Page 1 is the one shown for a window with a document; a window without one stays on page
        // 0.
        QCOMPARE(w.findChild<QStackedWidget *>()->currentIndex(), 1);
        // Without this, a picture left by an earlier run could satisfy the parent's check. The
        // result is ignored because the file need not exist.
        QFile::remove(screenshotPath());
        QVERIFY(w.grab().save(screenshotPath(), "PNG"));

        MainWindow empty;
        empty.resize(900, 600);
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        QTest::qWait(200);
        QVERIFY(empty.grab().save(QStringLiteral(ORVO_BINARY_DIR "/designer-welcome-page.png"), "PNG"));
    }
};

// Runs offscreen and starts the X server for the child.
class TestScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void screenshotUnderXvfb()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildMarker, "1");
        env.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        // The -a option picks a free display number. The 1400x1000 screen leaves room for the
        // 1280x860 window.
        p.start("xvfb-run", {"-a", "-s", "-screen 0 1400x1000x24",
                             QCoreApplication::applicationFilePath()});
        QVERIFY2(p.waitForStarted(), "xvfb-run is missing (Debian package xvfb)");
        QVERIFY(p.waitForFinished(120000));
        const QByteArray output = p.readAll();
        // QTest::qExec returns the number of failed tests, so 0 means the child passed. The exit
        // code means nothing after a crash, hence the exitStatus test first.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, output.constData());

        QProcess check;
        check.start("pngcheck", {screenshotPath()});
        QVERIFY(check.waitForFinished(10000));
        QVERIFY2(check.exitCode() == 0, check.readAll().constData());
        const QImage image(screenshotPath());
        QCOMPARE(image.size(), QSize(1280, 860));
    }
};

int main(int argc, char *argv[])
{
    orvo::test::TestEnvironment environment;
    const bool child = qEnvironmentVariableIsSet(kChildMarker);
    // QApplication picks its platform plugin when constructed, so the variable must be set before
    // that.
    if (child)
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    if (child) {
        QIcon::setThemeName("vestra-flat");
        ModernStyle::apply(app);
        ScreenshotChild test;
        return QTest::qExec(&test, argc, argv);
    }
    TestScreenshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenshot.moc"
