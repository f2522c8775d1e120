/*
 * Takes the designer from its raw arguments to the running event loop. qMain works out the
 * interface language before the application object exists, because the toolkit reads its date and
 * size formats from the environment at that moment, and puts the environment back straight after.
 * It then parses the options in full, checks the language code, installs the translators and
 * starts the engine services before openStartupWindows builds the first windows. The order
 * matters: the option defaults come from the settings, and the windows are built once translators,
 * style and services are in place.
 */
#include "shell/Startup.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/SettingsFile.h"
#include "model/Version.h"
#include "shell/File.h"
#include "shell/MainWindow.h"
#include "shell/ModernStyle.h"
#include "plugins-api/AtomicFiles.h"
#include "services/AccessKey.h"
#include "services/ToolkitDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <clocale>
#include <memory>

namespace vestra {

using model::Settings;

void addStartupOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Quillmark"));
    parser.addHelpOption();
    parser.addVersionOption();
    // Option names are case-sensitive, so "-V" does not clash with the "-v" that addVersionOption
    // registers.
    parser.addOption(QCommandLineOption(
        {QStringLiteral("V"), QStringLiteral("Version")},
        QCoreApplication::translate("main", "More detailed version information.")));
    // The stored interface language is the default value, so reading the option gives that code
    // when the option is absent. The settings must therefore be initialised before this runs.
    parser.addOption(QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate(
            "main", "Force interface language. Supported: system, en, fr, it, es, de, ja, zh, zh_CN."),
        QStringLiteral("code"), Settings::interfaceLanguage()));
    parser.addOption(QCommandLineOption(
        QStringLiteral("list-languages"),
        QCoreApplication::translate("main", "List supported interface languages and exit.")));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("main", "Label project files to open, optionally."),
        QStringLiteral("[files...]"));
}

int writeSupportedLanguages(QTextStream &out)
{
    for (const QString &code : Settings::supportedInterfaceLanguages())
        out << code << '\n';
    out.flush();
    return 0;
}

QString requestedLanguageCode(const QCommandLineParser &parser)
{
    return parser.value(QStringLiteral("language"));
}

// The comparison is exact, so "DE" does not match "de". A code that comes from the settings passes
// through here as well, and an unsupported one there also ends the start with exit code 1.
bool checkLanguageCode(const QString &code, QTextStream &err)
{
    const QStringList supported = Settings::supportedInterfaceLanguages();
    if (supported.contains(code, Qt::CaseSensitive))
        return true;
    err << "Unsupported language code: " << code << '\n'
        << "Supported language codes: " << supported.join(QStringLiteral(", ")) << '\n';
    err.flush();
    return false;
}

QLocale localeForLanguageCode(const QString &code)
{
    if (code == QLatin1String("system"))
        return QLocale::system();
    if (code == QLatin1String("zh"))
        return QLocale(QStringLiteral("zh_CN"));
    return QLocale(code);
}

// The application keeps just a pointer to the translator, so the caller must keep the object alive
// for as long as texts are looked up.
bool installTranslator(QCoreApplication &app, QTranslator &translator, const QLocale &locale,
                       const QString &baseName, const QString &folder)
{
    // The source texts are English already, so an English locale needs no catalogue for them;
    // installPluralForms covers the counted ones.
    if (locale.language() == QLocale::English && baseName != QLatin1String("qt"))
        return false;
    // For de_DE the search tries vestra_de_DE.qm and then shorter names such as vestra_de.qm, so
    // one catalogue per language is enough.
    if (!translator.load(locale, baseName, QStringLiteral("_"), folder))
        return false;
    app.installTranslator(&translator);
    return true;
}

bool installPluralForms(QCoreApplication &app, QTranslator &translator, const QString &folder)
{
    if (!translator.load(QDir(folder).filePath(QStringLiteral("vestra_en.qm"))))
        return false;
    app.installTranslator(&translator);
    return true;
}

// Scans the arguments by hand, from index 1 to pass over the program name. The code is returned
// unchecked: ToolkitFormatLocale ignores unsupported ones, and qMain checks the properly parsed
// one later.
QString earlyLanguageCode(const QStringList &arguments, const QString &settingsFile)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // What follows "--" is a file name, even if it looks like an option.
        if (a == QLatin1String("--"))
            break;
        if ((a == QLatin1String("--language") || a == QLatin1String("-language")) && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // The prefix "--language=" has 11 characters, so "--language=fr" gives "fr".
        for (const char *prefix : {"--language=", "-language="})
            if (a.startsWith(QLatin1String(prefix)))
                return a.mid(int(qstrlen(prefix)));
    }
    // Read as the settings file is read later: a regular file of bounded size,
    // never a FIFO or device that could block the start.
    QByteArray bytes;
    if (settingsFile.isEmpty()
        || !orvo::files::readRegularFile(settingsFile, model::SettingsFile::MAX_BYTES, bytes))
        return QStringLiteral("system");
    // A small scan of the INI form: "[Locale]" sets the section, and "interfaceLanguage = de"
    // inside it gives "de". The text before the equals sign is compared whole, so a longer key
    // with the same beginning is passed over.
    QString section;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (section == QLatin1String("Locale") && line.startsWith(QLatin1String("interfaceLanguage")))
            if (const int equals = line.indexOf(QLatin1Char('=')); equals > 0
                && line.left(equals).trimmed() == QLatin1String("interfaceLanguage"))
                return line.mid(equals + 1).trimmed();
    }
    return QStringLiteral("system");
}

ToolkitFormatLocale::ToolkitFormatLocale(const QString &code)
{
    // Returning with nothing saved also turns the later restore() into a no-op.
    if (code.isEmpty() || code == QLatin1String("system") || code == QLatin1String("en")
        || !Settings::supportedInterfaceLanguages().contains(code))
        return;
    // "de" becomes de_DE.UTF-8 and "zh" becomes zh_CN.UTF-8.
    const QByteArray name = localeForLanguageCode(code).name().toLatin1() + ".UTF-8";
    // The units of sizes ("octets") come with the messages' locale.
    for (const char *variable : {"LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LC_ALL"}) {
        // Saved before it is changed. The flag is needed because qgetenv gives an empty value both
        // for an unset and for an empty variable. LC_ALL overrides the other three, so it is
        // removed instead of set.
        mSaved.append({variable, qEnvironmentVariableIsSet(variable), qgetenv(variable)});
        if (qstrcmp(variable, "LC_ALL") == 0)
            qunsetenv(variable);
        else
            qputenv(variable, name);
    }
}

ToolkitFormatLocale::~ToolkitFormatLocale()
{
    restore();
}

// Can be called more than once: qMain calls it right after creating the application, and the
// destructor's call then finds an empty list.
void ToolkitFormatLocale::restore()
{
    if (mSaved.isEmpty())
        return;
    // The toolkit has read the formats; children and the C library keep the
    // environment's own.
    (void)QLocale::system().name();
    for (const Saved &saved : std::as_const(mSaved)) {
        if (saved.wasSet)
            qputenv(saved.variable, saved.value);
        else
            qunsetenv(saved.variable);
    }
    mSaved.clear();
    // Makes the C library read the restored variables, as its locale may have been set from the
    // changed ones in between.
    std::setlocale(LC_ALL, "");
}

// The returned list holds at least one window. Files that do not read are skipped, so one good
// file out of three gives one window and no empty one.
QList<MainWindow *> openStartupWindows(const QStringList &files)
{
    QList<MainWindow *> windows;
    for (const QString &file : files) {
        model::Model *document = File::readProject(file);
        if (!document)
            continue;
        auto *window = new MainWindow();
        window->setModel(document);
        window->show();
        Settings::addToRecentFileList(document->fileName());
        // The reports come last, when the window holds its document and is shown.
        File::reportUnavailableMergeType(window);
        File::reportUndecodedImages(window);
        windows << window;
    }
    if (windows.isEmpty()) {
        auto *window = new MainWindow();
        window->show();
        windows << window;
    }
    return windows;
}

int qMain(int argc, char **argv)
{
    // Default-constructed QSettings objects take their location from these names, so they are set
    // ahead of the first settings access.
    QCoreApplication::setOrganizationName(model::Version::ORGANIZATION_NAME);
    QCoreApplication::setOrganizationDomain(model::Version::ORGANIZATION_DOMAIN);
    QCoreApplication::setApplicationName(model::Version::APPLICATION_NAME);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The toolkit's dialogs format dates and sizes by the process locale it
    // reads when the application starts: the interface language's.
    ToolkitFormatLocale formats(earlyLanguageCode(arguments, Settings::filePath()));
    QApplication app(argc, argv);
    formats.restore();
    QCoreApplication::setApplicationVersion(model::Version::LONG_STRING);
    QGuiApplication::setDesktopFileName(model::Version::DESKTOP_FILE_NAME);
    // No application display name: the X11 platform would append it to every
    // window title, and the titles name the program already.

    QIcon::setThemeName(QStringLiteral("vestra-flat"));
    QIcon icon(QStringLiteral(":/images/quillmark-logo.png"));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("orvo-quillmark"));
    QApplication::setWindowIcon(icon);

    ModernStyle::apply(app);
    Settings::init();

    QCommandLineParser parser;
    addStartupOptions(parser);
    // For --help, --version and unknown options process() ends the program itself, so the version
    // has to be set before this point.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Handled before the language check, so the list can be printed even when the requested or
    // stored code is unsupported.
    if (parser.isSet(QStringLiteral("list-languages")))
        return writeSupportedLanguages(out);

    const QString code = requestedLanguageCode(parser);
    if (!checkLanguageCode(code, err))
        return 1;
    const QLocale locale = localeForLanguageCode(code);
    QLocale::setDefault(locale);
    fitToolkitDialogHeaders(app);
    installScreenReaderNames();

    // Alive until the event loop has returned.
    QTranslator qtTranslator;
    QTranslator pluralTranslator;
    QTranslator vestraTranslator;
    QTranslator templatesTranslator;
    const QString translations = model::FileUtil::translationsDir().canonicalPath();
    installTranslator(app, qtTranslator, locale, QStringLiteral("qt"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The translator installed last is asked first, so the language's own catalogue goes in after
    // the plural forms and wins over them.
    installPluralForms(app, pluralTranslator, translations);
    installTranslator(app, vestraTranslator, locale, QStringLiteral("vestra"), translations);
    installTranslator(app, templatesTranslator, locale, QStringLiteral("templates"), translations);

    if (parser.isSet(QStringLiteral("V"))) {
        out << model::Version::details() << '\n';
        out.flush();
        return 0;
    }

    model::Db::init();
    merge::Factory::init();
    barcode::Backends::init();

    openStartupWindows(parser.positionalArguments());
    return app.exec();
}

} // namespace vestra
