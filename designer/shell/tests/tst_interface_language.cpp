// The interface language as start-up installs it: the compiled catalogues
// translate menus, actions, the welcome page and the shell dialogs; English
// installs no catalogue of the designer.

#include "model/FileUtil.h"
#include "shell/MainWindow.h"
#include "shell/PreferencesDialog.h"
#include "shell/Startup.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"
#include "ui_PreferencesDialog.h"
#include "ui_StartupView.h"

#include <QCommandLinkButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

using namespace vestra;

namespace {

QString mw(const char *text) { return QCoreApplication::translate("vestra::MainWindow", text); }

struct Installed
{
    QTranslator vestra;
    QTranslator templates;
    bool vestraLoaded = false;
    bool templatesLoaded = false;

    explicit Installed(const QString &code)
    {
        const QLocale locale = localeForLanguageCode(code);
        const QString folder = model::FileUtil::translationsDir().canonicalPath();
        vestraLoaded = installTranslator(*qApp, vestra, locale, "vestra", folder);
        templatesLoaded = installTranslator(*qApp, templates, locale, "templates", folder);
    }
    ~Installed()
    {
        QCoreApplication::removeTranslator(&vestra);
        QCoreApplication::removeTranslator(&templates);
    }
};

} // namespace

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ORVO");
        QCoreApplication::setApplicationName("orvo-quillmark");
        model::Settings::init();
    }

    void germanMenusAndWelcomePage()
    {
        Installed de("de");
        QVERIFY(de.vestraLoaded);
        QVERIFY(de.templatesLoaded);

        QCOMPARE(mw("&File"), QStringLiteral("&Datei"));
        QCOMPARE(mw("&New..."), QStringLiteral("&Neu..."));
        QCOMPARE(mw("&Open..."), QStringLiteral("Ö&ffnen..."));
        QCOMPARE(mw("Save &As..."), QStringLiteral("Speichern &unter..."));
        QCOMPARE(mw("E&xit"), QStringLiteral("&Beenden"));
        QCOMPARE(mw("Users && &Roles..."), QStringLiteral("Benutzer und &Rollen..."));
        QCOMPARE(mw("Welcome"), QStringLiteral("Willkommen"));

        QWidget page;
        Ui_StartupView form;
        form.setupUi(&page);
        QCOMPARE(form.label->text(), QStringLiteral("Willkommen bei Quillmark. Los geht's:"));
        QCOMPARE(form.newProjectButton->text(), QStringLiteral("Neu..."));
        QCOMPARE(form.openProjectButton->text(), QStringLiteral("Durchsuchen..."));
        QCOMPARE(form.recentProjectButton->text(), QStringLiteral("Zuletzt verwendet"));

        PreferencesDialog preferences;
        QCOMPARE(preferences.windowTitle(), QStringLiteral("Quillmark - Einstellungen"));
        QCOMPARE(preferences.ui()->languageCombo->itemText(5), QStringLiteral("Deutsch"));

        QCOMPARE(QCoreApplication::translate("XmlStrings", "Address labels"),
                 QStringLiteral("Adressetiketten"));
    }

    // A window built with German installed shows German menus and actions.
    void germanWindowMenus()
    {
        Installed de("de");
        QVERIFY(de.vestraLoaded);
        MainWindow window;
        const QList<QAction *> menus = window.menuBar()->actions();
        QVERIFY(!menus.isEmpty());
        QCOMPARE(menus.first()->text(), QStringLiteral("&Datei"));
        QCOMPARE(window.action(QStringLiteral("fileNew"))->text(), QStringLiteral("&Neu..."));
        QCOMPARE(window.action(QStringLiteral("fileExit"))->text(), QStringLiteral("&Beenden"));
        QCOMPARE(window.action(QStringLiteral("toolsUsersRoles"))->text(), QStringLiteral("Benutzer und &Rollen..."));
    }

    void everyCatalogueTranslatesTheMenus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("fr") << "fr" << "&Fichier";
        QTest::newRow("it") << "it" << "&File";
        QTest::newRow("es") << "es" << "&Archivo";
        QTest::newRow("de") << "de" << "&Datei";
        QTest::newRow("ja") << "ja" << "ファイル(&F)";
        QTest::newRow("zh") << "zh" << "文件(&F)";
    }
    void everyCatalogueTranslatesTheMenus()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        Installed catalogue(code);
        QVERIFY(catalogue.vestraLoaded);
        QCOMPARE(mw("&File"), file);
        for (const char *text : {"&Edit", "&View", "&Objects", "&Tools", "&Help", "&Save",
                                 "Preferences", "&User Manual...", "&About...", "Export &PDF..."}) {
            const QString translated = mw(text);
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text), text);
            QVERIFY2(translated.contains('&') == QString::fromLatin1(text).contains('&'), text);
        }
        QVERIFY(QCoreApplication::translate("StartupView", "New...") != QLatin1String("New..."));
        QVERIFY(QCoreApplication::translate("PreferencesDialog", "Grid") != QLatin1String("Grid"));
        QVERIFY(QCoreApplication::translate("SelectProductDialog", "Search") != QLatin1String("Search"));
        QVERIFY(QCoreApplication::translate("XmlStrings", "Shipping labels")
                != QLatin1String("Shipping labels"));
    }

    void englishInstallsNoDesignerCatalogue()
    {
        Installed en("en");
        QVERIFY(!en.vestraLoaded);
        QVERIFY(!en.templatesLoaded);
        QVERIFY(en.vestra.isEmpty());
        QCOMPARE(mw("&File"), QStringLiteral("&File"));
    }
};

ORVO_TEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
