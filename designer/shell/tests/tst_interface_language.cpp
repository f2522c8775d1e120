// The interface language as start-up installs it: the compiled catalogues
// translate menus, actions, the welcome page and the shell dialogs; English
// installs no catalogue of the designer.

#include "ShellFileTestUtil.h"

#include "canvas/ObjectEditor.h"
#include "model/FileUtil.h"
#include "shell/MainWindow.h"
#include "shell/PreferencesDialog.h"
#include "shell/Startup.h"
#include "model/Settings.h"
#include "views/PrintPageLogic.h"
#include "views/PrintView.h"
#include "tests/support/TestMain.h"
#include "ui_PreferencesDialog.h"
#include "ui_StartupView.h"

#include <QAbstractButton>
#include <QCommandLinkButton>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>

using namespace vestra;

namespace {

// Looks the text up at the moment of the call, so the answer depends on the translators installed
// then. Qt returns the source text when none of them has an entry, which is why callers read an
// unchanged result as untranslated.
QString mw(const char *text) { return QCoreApplication::translate("vestra::MainWindow", text); }

// Scope guard for one language: the catalogues are installed on construction and removed on
// destruction, so no language carries over into the next test. Anything meant to show the language
// must be built or looked up while the object is alive.
struct Installed
{
    // The application keeps only a pointer to an installed translator and does not own it, so both
    // are members that live as long as they are installed.
    QTranslator vestra;
    QTranslator templates;
    // The flags keep what installTranslator returned for each catalogue. A code without catalogues
    // is no error here: the tests for "en" expect false.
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


// One text a surface shows, with the translation contexts it is looked up in.
struct ShownText
{
    // A label made from positions or object names, never from the shown text, so the same entry
    // has the same label in every language and two runs can be paired.
    QString where;
    QString text;
    QStringList contexts;
};

// Walks depth first and adds a menu's title before its entries. A submenu is recorded by the
// recursive call, so its title appears once. The index also counts separators and skipped entries:
// the eighth action of "menu 0" is "menu 0/7", and the third entry of a submenu there is "menu
// 0/7/2".
void collectMenu(QMenu *menu, const QString &path, QList<ShownText> &out)
{
    const QStringList window{QStringLiteral("vestra::MainWindow")};
    out.append({path, menu->title(), window});
    int i = 0;
    for (QAction *action : menu->actions()) {
        const QString at = path + QLatin1Char('/') + QString::number(i++);
        if (action->menu()) {
            collectMenu(action->menu(), at, out);
        } else if (!action->isSeparator() && !action->data().isValid()) {
            out.append({at, action->text(), window});
            out.append({at + QStringLiteral(" tip"), action->statusTip(), window});
        }
    }
}

// The menus, the page bar, the object editor's page titles and the print
// page's captions of a window built with the installed catalogues.
QList<ShownText> mainSurfaces()
{
    // The window lives only for this call; the result holds copies of its strings. The texts are
    // fixed by the translators installed when the call is made, and the order of collection is the
    // same each time, which the index-by-index comparison in mainSurfacesAreTranslated needs.
    MainWindow window;
    window.setModel(shelltest::modifiedDocument());
    QList<ShownText> out;
    int i = 0;
    // Each action of the menu bar must own a menu, because collectMenu reads the title without a
    // check.
    for (QAction *action : window.menuBar()->actions())
        collectMenu(action->menu(), QStringLiteral("menu %1").arg(i++), out);

    const QStringList windowContext{QStringLiteral("vestra::MainWindow")};
    // The bar is found by its object name and used unchecked, as are the editor, its "notebook"
    // and the print view below; renaming one of them means changing this function too. Buttons
    // without an object name are skipped, since the name is what identifies their place.
    for (QAbstractButton *button : window.findChild<QToolBar *>(QStringLiteral("pageBar"))
                                       ->findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty())
            out.append({QStringLiteral("page bar ") + button->objectName(), button->text(), windowContext});

    auto *editor = window.findChild<ObjectEditor *>();
    const QTabWidget *notebook = editor->findChild<QTabWidget *>(QStringLiteral("notebook"));
    for (int t = 0; t < notebook->count(); ++t)
        out.append({QStringLiteral("editor tab %1").arg(t), notebook->tabText(t),
                    {QStringLiteral("ObjectEditor"), QStringLiteral("vestra::ObjectEditor")}});

    auto *print = window.findChild<PrintView *>();
    const QStringList printContexts{QStringLiteral("PrintView"), QStringLiteral("vestra::PrintView")};
    for (QLabel *label : print->findChildren<QLabel *>())
        if (label->objectName() != QLatin1String("nPagesLabel"))
            out.append({QStringLiteral("print ") + label->objectName(), label->text(), printContexts});
    for (QAbstractButton *button : print->findChildren<QAbstractButton *>())
        out.append({QStringLiteral("print ") + button->objectName(), button->text(), printContexts});
    for (QGroupBox *box : print->findChildren<QGroupBox *>())
        out.append({QStringLiteral("print ") + box->objectName(), box->title(), printContexts});
    return out;
}

// For the menu bar and each menu (by its place: "bar", "0", "0/7", ...), the
// entries whose access letter an earlier entry of the same bar or menu already
// uses, as the toolkit reads the letter.
void collectSharedAccessLetters(const QList<QAction *> &actions, const QString &path,
                                QMap<QString, QStringList> &out)
{
    // Filled anew in each call, so only entries of the same bar or menu compete for a letter; a
    // submenu may reuse a letter of its parent.
    QMap<QKeySequence, QString> seen;
    // Creates the key even when nothing clashes, so the map also records which menus were visited.
    // The reference stays valid while the recursion adds other keys, because QMap does not move
    // its nodes on insertion.
    QStringList &shared = out[path];
    int i = 0;
    for (QAction *action : actions) {
        // The "bar" prefix is dropped below the top level: the tenth entry of the third menu is
        // "2/9" here, while the collectors further down call it "bar/2/9".
        const QString at = path == QLatin1String("bar") ? QString::number(i) : path + QLatin1Char('/') + QString::number(i);
        ++i;
        if (action->menu())
            collectSharedAccessLetters(action->menu()->actions(), at, out);
        if (action->isSeparator())
            continue;
        // Yields Alt plus the letter after a single ampersand and skips the escaped "&&": "&Datei"
        // gives Alt+D, "Users && &Roles..." gives Alt+R. The letter's case does not matter, and a
        // text without a marked letter gives an empty sequence.
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (letter.isEmpty())
            continue;
        if (seen.contains(letter))
            shared << seen.value(letter) + QStringLiteral(" | ") + action->text();
        // Replaces the earlier text, so a third user of a letter is paired with the second:
        // "&Save", "&Send" and "&Sort" give "&Save | &Send" and "&Send | &Sort".
        seen.insert(letter, action->text());
    }
}

// The menu bar's titles and the entries of each menu (submenus among them)
// that have no access letter; entries the user's data names (recent files)
// are left out.
// The text of every menu title and entry by its place ("bar/2/9/1").
void collectMenuTexts(const QList<QAction *> &actions, const QString &path, QMap<QString, QString> &out)
{
    // Counts every action, separators included, exactly as collectEntriesWithoutLetter does. The
    // two must number alike, since the places reported there are looked up in this map.
    int i = 0;
    for (QAction *action : actions) {
        const QString at = path + QLatin1Char('/') + QString::number(i++);
        out.insert(at, action->text());
        if (action->menu())
            collectMenuTexts(action->menu()->actions(), at, out);
    }
}

// Works in two passes over one menu: the first gathers the letters in use, the second reports each
// entry lacking one together with those letters, so that a free one can be picked. A line reads
// like "bar/0/3: Text", a tab, then "[taken: DNS]".
void collectEntriesWithoutLetter(const QList<QAction *> &actions, const QString &path, QStringList &out)
{
    QStringList used;
    // Nothing is filtered here: letters of entries skipped below still count as taken. The
    // sequence "Alt+D" is cut to its last character, "D".
    for (QAction *action : actions)
        if (!QKeySequence::mnemonic(action->text()).isEmpty())
            used << QKeySequence::mnemonic(action->text()).toString().right(1);
    int i = 0;
    for (QAction *action : actions) {
        const QString at = path + QLatin1Char('/') + QString::number(i++);
        // Skipping an entry also skips any submenu it has.
        if (action->isSeparator() || action->data().isValid() || action->text().isEmpty())
            continue;
        if (QKeySequence::mnemonic(action->text()).isEmpty())
            out << at + QStringLiteral(": ") + action->text() + QStringLiteral("\t[taken: ") + used.join(QString())
                       + QLatin1Char(']');
        if (action->menu())
            collectEntriesWithoutLetter(action->menu()->actions(), at, out);
    }
}

// Describes the menus in the language installed at the time of the call. No model is set, so these
// are the menus of a window without a document.
QMap<QString, QStringList> sharedAccessLetters()
{
    MainWindow window;
    QMap<QString, QStringList> out;
    collectSharedAccessLetters(window.menuBar()->actions(), QStringLiteral("bar"), out);
    return out;
}

} // namespace

// Qt Test runs the private slots in order and calls a slot once for each row of its matching _data
// slot. The tests create Installed on the stack, so a check that fails and returns early still
// removes the catalogues.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Qt derives default settings and application data locations
    // from these two names, so they are set before the settings are initialised.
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
        QCOMPARE(mw("E&xit"), QStringLiteral("B&eenden"));
        // The source needs "&&" to show a literal ampersand; the German text spells out "und" and
        // keeps only the marker for the access letter.
        QCOMPARE(mw("Users && &Roles..."), QStringLiteral("Benutzer und &Rollen..."));
        QCOMPARE(mw("Welcome"), QStringLiteral("Willkommen"));

        // A bare widget is enough: setupUi looks up every text of the form while it runs, so the
        // German catalogue has to be installed by then.
        QWidget page;
        Ui_StartupView form;
        form.setupUi(&page);
        QCOMPARE(form.label->text(), QStringLiteral("Willkommen bei Quillmark. Los geht's:"));
        QCOMPARE(form.newProjectButton->text(), QStringLiteral("Neu..."));
        QCOMPARE(form.openProjectButton->text(), QStringLiteral("Durchsuchen..."));
        QCOMPARE(form.recentProjectButton->text(), QStringLiteral("Zuletzt verwendet"));

        PreferencesDialog preferences;
        QCOMPARE(preferences.windowTitle(), QStringLiteral("Quillmark - Einstellungen"));
        // Tied to the order of the languages in the combo box; an entry inserted before German
        // moves the index.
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
        // Stops the test before first() is called on an empty list.
        QVERIFY(!menus.isEmpty());
        QCOMPARE(menus.first()->text(), QStringLiteral("&Datei"));
        QCOMPARE(window.action(QStringLiteral("fileNew"))->text(), QStringLiteral("&Neu..."));
        QCOMPARE(window.action(QStringLiteral("fileExit"))->text(), QStringLiteral("B&eenden"));
        QCOMPARE(window.action(QStringLiteral("toolsUsersRoles"))->text(), QStringLiteral("Benutzer und &Rollen..."));
    }

    void everyCatalogueTranslatesTheMenus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::newRow("fr") << "fr" << "&Fichier";
        // The Italian title equals the English one, so this comparison alone would pass without a
        // catalogue; the loaded check and the other texts in the test show that it is in use.
        QTest::newRow("it") << "it" << "&File";
        QTest::newRow("es") << "es" << "&Archivo";
        QTest::newRow("de") << "de" << "&Datei";
        // Japanese and Chinese menus put a Latin access letter in parentheses after the text, as
        // their characters cannot serve as one.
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
            // The ampersand is required only where the source has it; "Preferences" has none.
            if (QString::fromLatin1(text).contains('&'))
                QVERIFY2(translated.contains('&'), text);
        }
        QVERIFY(QCoreApplication::translate("StartupView", "New...") != QLatin1String("New..."));
        QVERIFY(QCoreApplication::translate("PreferencesDialog", "Grid") != QLatin1String("Grid"));
        QVERIFY(QCoreApplication::translate("SelectProductDialog", "Search") != QLatin1String("Search"));
        QVERIFY(QCoreApplication::translate("XmlStrings", "Shipping labels")
                != QLatin1String("Shipping labels"));
    }

    // Built with a shipped language installed, the main surfaces show no English
    // text: each text differs from the one an English window shows, or the
    // catalogue holds it as its finished translation ("Position" in French).
    void mainSurfacesAreTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"fr", "de", "es", "it", "ja", "zh_CN"})
            QTest::newRow(code) << code;
    }
    void mainSurfacesAreTranslated()
    {
        QFETCH(QString, code);
        // Must run before the catalogue is installed, otherwise both lists would hold translated
        // texts and every entry would look unchanged.
        const QList<ShownText> english = mainSurfaces();
        Installed catalogue(code);
        QVERIFY(catalogue.vestraLoaded);
        const QList<ShownText> translated = mainSurfaces();
        QCOMPARE(translated.size(), english.size());

        // Texts without two adjacent Latin letters, such as "", "12" or "X:", have nothing to
        // translate and are neither compared nor counted.
        const QRegularExpression letters(QStringLiteral("[A-Za-z]{2}"));
        QStringList left;
        int checked = 0;
        for (int i = 0; i < english.size(); ++i) {
            const ShownText &source = english.at(i);
            QCOMPARE(translated.at(i).where, source.where);
            if (!source.text.contains(letters))
                continue;
            ++checked;
            if (translated.at(i).text != source.text)
                continue;
            // Asks the catalogue itself instead of the application. QTranslator returns an empty
            // string for a missing entry, whereas the application would return the source text,
            // and a word translated by itself could not be told from one left out.
            bool kept = false;
            for (const QString &context : source.contexts)
                kept = kept || !catalogue.vestra.translate(qPrintable(context), qPrintable(source.text)).isEmpty();
            if (!kept)
                left << source.where + QStringLiteral(": ") + source.text;
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        // Keeps the test from passing on nothing: if the surfaces came back empty, no text would
        // be left untranslated either. At least 251 texts must have been compared.
        QVERIFY2(checked > 250, qPrintable(QString::number(checked)));
    }

    // In every catalogue, the menu bar's titles and the entries of each menu
    // (submenus among them) have access letters of their own, as the running
    // menus show them. (The English texts are the ones the program is specified
    // with; they are not held to this.)
    void translatedMenusHaveDistinctAccessLetters_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"fr", "de", "es", "it", "ja", "zh_CN"})
            QTest::newRow(code) << code;
    }
    void translatedMenusHaveDistinctAccessLetters()
    {
        QFETCH(QString, code);
        // Clashes in English are not judged; only the keys are used, to show that both windows
        // have the same menus in the same places.
        const QMap<QString, QStringList> english = sharedAccessLetters();
        Installed catalogue(code);
        QVERIFY(catalogue.vestraLoaded);
        const QMap<QString, QStringList> translated = sharedAccessLetters();
        QCOMPARE(translated.keys(), english.keys());
        // Shows that the recursion reached submenus, here at the eighth and tenth entries of the
        // first menu. Adding or removing an entry above them shifts these places.
        QVERIFY(translated.contains("bar") && translated.contains("0/7") && translated.contains("0/9"));
        QStringList shared;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it)
            if (!it.value().isEmpty())
                shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // In every translated catalogue each menu title and each entry of the
    // running menus, submenus among them, can be reached with Alt and a letter.
    void translatedMenuEntriesHaveAccessLettersOfTheirOwn_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"fr", "de", "es", "it", "ja", "zh_CN"})
            QTest::newRow(code) << code;
    }
    void translatedMenuEntriesHaveAccessLettersOfTheirOwn()
    {
        QFETCH(QString, code);
        QMap<QString, QString> english;
        {
            // This window is gone before the catalogue is installed; only its copied texts remain,
            // to be quoted beside the entries found missing.
            MainWindow window;
            window.setModel(shelltest::modifiedDocument());
            collectMenuTexts(window.menuBar()->actions(), QStringLiteral("bar"), english);
        }
        Installed catalogue(code);
        QVERIFY(catalogue.vestraLoaded);
        MainWindow window;
        window.setModel(shelltest::modifiedDocument());
        QStringList missing;
        collectEntriesWithoutLetter(window.menuBar()->actions(), QStringLiteral("bar"), missing);
        // The place is everything before the first colon and contains none itself, so a colon in
        // the entry's text does no harm: "bar/0/3: Text" is looked up as "bar/0/3".
        for (QString &entry : missing)
            entry += QStringLiteral("\t[English: ") + english.value(entry.section(QLatin1Char(':'), 0, 0))
                     + QLatin1Char(']');
        if (!missing.isEmpty()) {
            for (const QString &entry : std::as_const(missing))
                qInfo().noquote() << "no access letter:" << entry;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + QStringLiteral(" entries without an access letter")));
    }

    // Counted texts take the plural form of their count: the English forms
    // start-up installs below every catalogue, a catalogue's own forms over
    // them, and the English forms where a catalogue lacks the counted text.
    void countedTextsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("description");
        QTest::newRow("en 1 on 1") << "en" << 1 << 1 << "(Will print a total of 1 item on 1 page.)";
        QTest::newRow("en 2 on 3") << "en" << 2 << 3 << "(Will print a total of 2 items on 3 pages.)";
        // French uses the singular for 0 as well as 1, hence "0 élément".
        QTest::newRow("fr 0 on 1") << "fr" << 0 << 1 << "(Impression de 0 élément au total sur 1 page.)";
        QTest::newRow("fr 2 on 2") << "fr" << 2 << 2 << "(Impression de 2 éléments au total sur 2 pages.)";
        QTest::newRow("de 1 on 2") << "de" << 1 << 2 << "(Insgesamt wird 1 Element auf 2 Seiten gedruckt.)";
        // Items and pages take their forms independently, "5 Elemente" beside "1 Seite", and the
        // German verb follows the items: "wird" for 1, "werden" for 5.
        QTest::newRow("de 5 on 1") << "de" << 5 << 1 << "(Insgesamt werden 5 Elemente auf 1 Seite gedruckt.)";
        QTest::newRow("es 1 on 1") << "es" << 1 << 1 << "(Se imprimirá en total 1 elemento en 1 página.)";
        QTest::newRow("ja 3 on 2") << "ja" << 3 << 2 << QString::fromUtf8("(合計 3 個を 2 ページに印刷します。)");
    }
    void countedTextsTakeTheirPluralForm()
    {
        QFETCH(QString, code);
        QFETCH(int, items);
        QFETCH(int, pages);
        // Installed before the catalogue because Qt asks the most recently installed translator
        // first: the catalogue's own forms win, and these answer whatever it lacks. For "en" no
        // catalogue is loaded, so these forms supply the result.
        QTranslator plurals;
        QVERIFY(installPluralForms(*qApp, plurals, model::FileUtil::translationsDir().canonicalPath()));
        {
            Installed catalogue(code);
            QCOMPARE(catalogue.vestraLoaded, code != QLatin1String("en"));
            QTEST(printDescription(items, pages), "description");
            // No counted text shows "(s)", in English or translated.
            for (int n : {1, 2}) {
                // Without a plural form Qt only puts the number into the source text, giving "2
                // label(s)". A remaining "(s)" therefore shows that no translator supplied the
                // form for this count.
                const QString quantity = QCoreApplication::translate("vestra::MainWindow", "%n label(s)", nullptr, n);
                QVERIFY2(quantity.contains(QString::number(n)) && !quantity.contains(QStringLiteral("(s)")),
                         qPrintable(quantity));
            }
            if (code == QLatin1String("en"))
                QCOMPARE(QCoreApplication::translate("vestra::MainWindow", "%n label(s)", nullptr, 2),
                         QStringLiteral("2 labels"));
        }
        QCoreApplication::removeTranslator(&plurals);
    }

    void englishInstallsNoDesignerCatalogue()
    {
        Installed en("en");
        QVERIFY(!en.vestraLoaded);
        QVERIFY(!en.templatesLoaded);
        // The translator holds no messages at all, so the lookup below falls through to the source
        // text.
        QVERIFY(en.vestra.isEmpty());
        QCOMPARE(mw("&File"), QStringLiteral("&File"));
    }
};

ORVO_TEST_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
