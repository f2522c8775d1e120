// The designer's message boxes on a real X server (xvfb-run, 1366 x 768,
// platform xcb), driven through the real dialogs in the interface language
// of each row: a merge file that cannot be read is refused in that language
// to the end of the sentence; a failing plugin's box leads with a sentence
// in that language and lists the plugins' lines as they logged them; the
// calibration dialog gives its result in that language. Every box is
// photographed into the build folder (translated-box-*.png).

#include "ShellFileTestUtil.h"
#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Settings.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/tests/XcbTestMain.h"
#include "shell/Startup.h"
#include "tests/support/CupsTestServer.h"
#include "views/PrintView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace vestra;

namespace {

// The designer's catalogue and the toolkit's own for one language, and
// that language's number forms, while alive.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &code)
    {
        const QLocale locale = localeForLanguageCode(code);
        if (code != QLatin1String("en")) {
            mLoaded = installTranslator(*qApp, mVestra, locale, QStringLiteral("vestra"),
                                        model::FileUtil::translationsDir().canonicalPath());
            installTranslator(*qApp, mQt, locale, QStringLiteral("qt"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        QLocale::setDefault(locale);
    }
    ~InterfaceLanguage()
    {
        QCoreApplication::removeTranslator(&mVestra);
        QCoreApplication::removeTranslator(&mQt);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    bool loaded() const { return mLoaded; }

private:
    QTranslator mVestra;
    QTranslator mQt;
    bool mLoaded = true;
};

// What the user saw of a message box.
struct SeenBox
{
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QRect geometry;
};

// Answers every modal window once it is on the screen, as a user would: a
// message box is looked at, photographed and closed with its default
// button; a file chooser gets `savePath` typed in; an input dialog is
// accepted as offered; another dialog goes to `dialog` (else its OK
// button). The export's progress window is left to the export.
class ModalUser : public QObject
{
public:
    ModalUser(const QString &shotName, const QString &savePath = QString()) : mShotName(shotName), mSavePath(savePath)
    {
        connect(&mTimer, &QTimer::timeout, this, &ModalUser::look);
        mTimer.start(20);
    }

    std::function<void(QDialog *)> dialog;
    QList<SeenBox> boxes;
    QStringList shots;

    // The picture of the whole screen, saved into the build folder.
    QString photograph()
    {
        const QString path = QStringLiteral(ORVO_BINARY_DIR "/translated-box-%1%2.png")
                                 .arg(mShotName, shots.isEmpty() ? QString() : QStringLiteral("-%1").arg(shots.size()));
        QGuiApplication::primaryScreen()->grabWindow(0).save(path);
        shots << path;
        return path;
    }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == mLast || !modal->isVisible() || !modal->windowHandle()
            || !modal->windowHandle()->isExposed() || qobject_cast<QProgressDialog *>(modal))
            return;
        mLast = modal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(100);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes << SeenBox{box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                             box->frameGeometry()};
            photograph();
            QAbstractButton *button = box->defaultButton();
            if (!button)
                button = box->button(QMessageBox::Ok);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // Set whole: typed, the name's completer would take the Return.
            name->setText(mSavePath);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            QTest::mouseClick(input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (auto *other = qobject_cast<QDialog *>(modal)) {
            if (dialog)
                dialog(other);
            else
                QTest::mouseClick(other->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
        }
    }

    QString mShotName;
    QString mSavePath;
    QTimer mTimer;
    QPointer<QWidget> mLast;
};

// A file name for the screenshots from the row's tag.
QString shotName(const char *tag)
{
    return QString::fromLatin1(tag).replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const char *TwoPrinters = "printer alpha is idle.  enabled since now\n"
                          "printer beta is idle.  enabled since now\n"
                          "device for alpha: ipp://alpha/\ndevice for beta: ipp://beta/\n";

} // namespace

class TestTranslatedBoxesXcb : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // The bundled sample, merged from a copy of its CSV file beside it, and
    // the same project whose CSV file is gone, and one merged through a
    // plugin that is not installed.
    QString mSample;
    QString mGone;
    QString mNowhere;

    // A shown main window with the project; the caller owns it.
    MainWindow *showProject(const QString &project)
    {
        auto *window = new MainWindow;
        window->setModel(File::readProject(project));
        window->resize(1200, 700);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the main window was not shown");
        return window;
    }

    static void checkOnScreen(const SeenBox &box)
    {
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(box.geometry),
                 qPrintable(QStringLiteral("box at %1").arg(rectText(box.geometry))));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
        QVERIFY(mDir.isValid());
        model::Settings::init();
        model::Db::init();
        merge::Factory::init();
        barcode::Backends::init();
        QVERIFY(QFile::copy(QStringLiteral(ORVO_SOURCE_DIR "/batch/sample/sample-items.csv"),
                            mDir.filePath("sample-items.csv")));
        const QString csv = QStringLiteral("<Merge type=\"Text/Comma/Line1Keys\" src=\"%1\"/>");
        mSample = shelltest::writeSampleWithMerge(mDir.path(), "sample.orvo", csv.arg("sample-items.csv"));
        mGone = shelltest::writeSampleWithMerge(mDir.path(), "gone.orvo", csv.arg("gone/sample-items.csv"));
        mNowhere = shelltest::writeSampleWithMerge(mDir.path(), "nowhere.orvo",
                                                   "<Merge type=\"plugin:com.example.nowhere\" src=\"x.csv\"/>");
        QVERIFY(!mSample.isEmpty() && !mGone.isEmpty() && !mNowhere.isEmpty());
    }

    // Each road's box in the row's language, word for word: the reason of a
    // merge file that is gone on the Print page and in an export refusal; the
    // warning on opening a project merged through no installed plugin;
    // Print via Backend with lpstat that lists no printer and with lp that
    // refuses the job (stand-ins on the search path).
    void boxesSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("text");
        const QString gone = mDir.filePath("gone/sample-items.csv");
        const QString fr = QStringLiteral("Impossible de lire la source de fusion « %1 » : le fichier n'existe pas").arg(gone);
        const QString ja = QStringLiteral("差し込みソース「%1」を読み込めませんでした: ファイルが存在しません").arg(gone);
        QTest::newRow("fr missing CSV print page") << "fr" << "printButton" << fr;
        QTest::newRow("ja missing CSV print page") << "ja" << "printButton" << ja;
        QTest::newRow("fr missing CSV export refusal") << "fr" << "fileExportPdf" << fr;
        QTest::newRow("ja missing CSV export refusal") << "ja" << "fileExportTiff" << ja;
        QTest::newRow("fr unknown merge type on opening")
            << "fr" << "open"
            << "Le type de source de fusion « plugin:com.example.nowhere » n'est pas disponible : aucun module de "
               "source de données installé ne le lit.";
        QTest::newRow("fr lpstat fails") << "fr" << "lpstat fails"
                                         << "Aucune imprimante n'est disponible via CUPS lp/lpstat.\n\n"
                                            "WARN  CUPS print backend: lpstat returned no printer list.";
        QTest::newRow("fr lp refuses") << "fr" << "lp refuses"
                                       << "La commande d'impression CUPS a échoué.\n\n"
                                          "lp: The printer or class is not accepting jobs.";
    }
    void boxesSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, road);
        QFETCH(QString, text);
        InterfaceLanguage interface(language);
        QVERIFY(interface.loaded());
        orvo::test::FakeLpTools tools;
        if (road == "lpstat fails")
            tools.setLpstat("", 1, "", 1);
        if (road == "lp refuses") {
            tools.setLpstat("system default destination: beta\n", 0, TwoPrinters, 0);
            tools.setLp("", "lp: The printer or class is not accepting jobs.\n", 1);
        }
        const bool refusal = road == "printButton" || road.startsWith("fileExport") || road == "open";
        std::unique_ptr<MainWindow> window(road == "open" ? new MainWindow : showProject(refusal ? mGone : mSample));
        QVERIFY(road == "open" || window->model());

        ModalUser user(shotName(QTest::currentDataTag()));
        QString title;
        if (road == "printButton") {
            window->fileShowPrintPage();
            auto *page = window->findChild<PrintView *>();
            QVERIFY(page && page->isVisible());
            // The page says it before the button is pressed.
            QCOMPARE(page->printDescriptionLabel->text(), text);
            title = QCoreApplication::translate("vestra::PrintView", "Print");
            QTest::mouseClick(page->printButton, Qt::LeftButton);
        } else if (road == "open") {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            title = QCoreApplication::translate("vestra::File", "Open Project");
            File::open(mNowhere, window.get());
        } else if (refusal) {
            QAction *action = window->action(road);
            QVERIFY(action && action->isEnabled());
            title = QCoreApplication::translate("vestra::MainWindow",
                                                road == "fileExportPdf" ? "Export PDF" : "Export TIFF/PNG");
            action->trigger();
        } else {
            title = QCoreApplication::translate("vestra::MainWindow", "macOS/CUPS Print Backend");
            window->filePrintViaMacosBackend();
        }

        QTRY_COMPARE_WITH_TIMEOUT(user.boxes.size(), 1, 10000);
        const SeenBox &box = user.boxes.first();
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, refusal || road == "lpstat fails" ? QMessageBox::Warning : QMessageBox::Critical);
        checkOnScreen(box);
        QVERIFY(QFileInfo(user.shots.first()).size() > 0);
        if (road == "open")
            QCOMPARE(box.informative, QStringLiteral("La fusion est conservée et enregistrée avec le projet. Les "
                                                     "exportations et l'impression sont refusées tant qu'aucun module "
                                                     "qui la lit n'est installé et qu'aucune autre source de fusion "
                                                     "n'est choisie."));
        if (road == "lp refuses")
            QVERIFY(tools.lpArguments().join(' ').contains("-d beta"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A TIFF export whose second page cannot be written: the box says the
    // export failed and lists what the plugins logged, the written first
    // page and the error among them.
    void tiffFailureAfterTheFirstPage()
    {
        InterfaceLanguage interface(QStringLiteral("en"));
        QTemporaryDir out;
        const QString path = out.filePath("labels.tiff");
        // The second page's name, and the one it falls back to, are taken.
        QVERIFY(QDir(out.path()).mkdir("labels_0002.tiff") && QDir(out.path()).mkdir("labels_0002.png"));
        std::unique_ptr<MainWindow> window(showProject(mSample));
        QVERIFY(window->model());
        ModalUser user(QStringLiteral("en-tiff-failure"), path);
        window->action(QStringLiteral("fileExportTiff"))->trigger();

        // The ICC question (answered No), then the failure.
        QTRY_COMPARE_WITH_TIMEOUT(user.boxes.size(), 2, 30000);
        const SeenBox &box = user.boxes.last();
        QCOMPARE(box.title, QStringLiteral("Export TIFF/PNG"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        const QStringList lines = box.text.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 4, qPrintable(box.text));
        QCOMPARE(lines.mid(0, 2), (QStringList{"Export failed.", ""}));
        QVERIFY2(lines.contains("INFO  TIFF export page 0 written: " + out.filePath("labels_0001.tiff")),
                 qPrintable(box.text));
        QVERIFY2(lines.last().startsWith("ERROR Could not write raster export"), qPrintable(box.text));
        for (const QString &line : lines.mid(2))
            QVERIFY2(QRegularExpression("^(INFO  |WARN  |ERROR )").match(line).hasMatch(), qPrintable(line));
        checkOnScreen(box);
        QVERIFY(QFileInfo(out.filePath("labels_0001.tiff")).size() > 0);
    }

    // The calibration dialog in German: a measured offset typed in as a
    // German user types it gives the correction in German words; the
    // plugin's own target texts stay as the plugin gives them.
    void calibrationResultInGerman()
    {
        InterfaceLanguage interface(QStringLiteral("de"));
        QVERIFY(interface.loaded());
        std::unique_ptr<MainWindow> window(showProject(mSample));
        ModalUser user(QStringLiteral("de-calibration"));
        QString result;
        QString title;
        QRect geometry;
        bool seen = false;
        user.dialog = [&](QDialog *dialog) {
            seen = true;
            title = dialog->windowTitle();
            auto *offsetX = dialog->findChildren<QDoubleSpinBox *>().value(0);
            QVERIFY(offsetX);
            auto *edit = offsetX->findChild<QLineEdit *>();
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("0,5"));
            QCOMPARE(offsetX->value(), 0.5);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Berechnen"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::qWait(100);
            result = dialog->findChild<QTextEdit *>()->toPlainText();
            geometry = dialog->frameGeometry();
            user.photograph();
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close),
                              Qt::LeftButton);
        };
        window->action(QStringLiteral("toolsPrinterCalibration"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
        QCOMPARE(title, QStringLiteral("Druckerkalibrierung"));
        const QStringList lines = result.split(QLatin1Char('\n'));
        for (const QString &line : {QStringLiteral("Korrekturversatz X: -0.500 mm"),
                                    QStringLiteral("Korrekturversatz Y: 0.000 mm"),
                                    QStringLiteral("Korrekturskalierung X: 1.000000"),
                                    QStringLiteral("Korrekturskalierung Y: 1.000000"),
                                    QStringLiteral("Weiß-Überfüllung/-Unterfüllung: 0.000 mm"),
                                    QStringLiteral("Profiloptionen:")})
            QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + result));
        QVERIFY2(!result.contains("Correction") && !result.contains("Profile options"), qPrintable(result));
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(geometry), qPrintable(rectText(geometry)));
        QVERIFY(!user.shots.isEmpty() && QFileInfo(user.shots.first()).size() > 0);
    }
};

int main(int argc, char *argv[])
{
    return orvo::test::runOnXcb<TestTranslatedBoxesXcb>(argc, argv, [] {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
    });
}

#include "tst_translated_boxes_xcb.moc"
