#pragma once

// Start-up of the designer program: identity, style, options, language and
// translators, engine services and the first windows.

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class QCoreApplication;
class QTextStream;
class QTranslator;

namespace vestra {
class MainWindow;

// The whole start-up; returns the exit code.
int qMain(int argc, char **argv);

// The options, in their order: help, version, "V"/"Version", "language",
// "list-languages", positional "files".
void addStartupOptions(QCommandLineParser &parser);

// "--list-languages": the supported codes, one a line. Returns the exit code.
int writeSupportedLanguages(QTextStream &out);

// The code the options ask for: "--language", else the stored interface language.
QString requestedLanguageCode(const QCommandLineParser &parser);

// True when the code is supported (exactly); otherwise writes the two error
// lines to `err`.
bool checkLanguageCode(const QString &code, QTextStream &err);

// "system" gives the system locale, "zh" zh_CN, others the locale of that name.
QLocale localeForLanguageCode(const QString &code);

// Loads "<baseName>_<locale>.qm" from the folder and installs it when found.
// English locales load only the toolkit's own ("qt") translations.
bool installTranslator(QCoreApplication &app, QTranslator &translator, const QLocale &locale,
                       const QString &baseName, const QString &folder);

// Loads the English plural forms of the counted texts ("vestra_en.qm": "1 label",
// "2 labels") from the folder and installs them when found. Installed before the
// language's own catalogue, they also stand for counted texts that catalogue
// has not translated.
bool installPluralForms(QCoreApplication &app, QTranslator &translator, const QString &folder);

// The interface language asked for before the application exists: the
// "--language" option of the arguments, else the one stored in the settings
// file, else "system".
QString earlyLanguageCode(const QStringList &arguments, const QString &settingsFile);

// While alive (until restore()), the process environment names the interface
// language's locale for dates, numbers and size units, so that the toolkit,
// created in between, formats them in that language; "system" and English
// change nothing.
class ToolkitFormatLocale
{
public:
    explicit ToolkitFormatLocale(const QString &code);
    ~ToolkitFormatLocale();
    void restore();

private:
    struct Saved
    {
        const char *variable;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> mSaved;
};

// Opens one window per project that reads, in order, and records each in the
// recent files; one empty window when none opened. The windows are shown.
QList<MainWindow *> openStartupWindows(const QStringList &files);

} // namespace vestra
