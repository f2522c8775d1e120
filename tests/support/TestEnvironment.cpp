/*
 * Isolates a test process from the user's files and locates the project's folders. The constructor
 * makes a home folder and points the environment at it; this has to come before the application
 * object, since Qt picks its platform while building it. That same step runs the start-up hook,
 * which loads plural forms from the build folder.
 */
#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>
#include <QDir>
#include <cstdlib>
#include <unistd.h>

namespace orvo::test {

namespace {

void setEnv(const char *name, const QString &value)
{
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

// Counted texts read in their English plural forms ("1 label", "2 labels"),
// as the designer's start-up installs them, in every test program once its
// application object exists.
void installEnglishPluralForms()
{
    // The application owns the translator. If loading fails it is not installed, and texts keep
    // their untranslated form.
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(binaryDir() + QStringLiteral("/share/orvo-quillmark/translations/vestra_en.qm")))
        QCoreApplication::installTranslator(plurals);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPluralForms)

TestEnvironment::TestEnvironment()
{
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    // TMPDIR=/var/tmp gives /var/tmp/orvo-test- plus six characters.
    QByteArray tmpl = base + "/orvo-test-XXXXXX";
    char *made = ::mkdtemp(tmpl.data());
    mHome = made ? QString::fromLocal8Bit(made) : QDir::tempPath() + "/orvo-test";
    QDir root(mHome);
    for (const char *sub : {".config", ".local/share", ".cache", "runtime"})
        root.mkpath(QString::fromLatin1(sub));
    // The XDG rules require a runtime folder that only its owner can access, mode 0700.
    QFile::setPermissions(mHome + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    setEnv("HOME", mHome);
    setEnv("XDG_CONFIG_HOME", mHome + "/.config");
    setEnv("XDG_DATA_HOME", mHome + "/.local/share");
    setEnv("XDG_CACHE_HOME", mHome + "/.cache");
    setEnv("XDG_RUNTIME_DIR", mHome + "/runtime");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("LC_ALL", "C.UTF-8", 0);
}

TestEnvironment::~TestEnvironment()
{
    // Any non-empty value, even 0, keeps the folder.
    if (!mHome.isEmpty() && qEnvironmentVariableIsEmpty("ORVO_KEEP_TEST_HOME"))
        QDir(mHome).removeRecursively();
}

QString sourceDir()
{
#ifdef ORVO_SOURCE_DIR
    return QStringLiteral(ORVO_SOURCE_DIR);
#else
    return QString::fromLocal8Bit(qgetenv("ORVO_SOURCE_DIR"));
#endif
}

QString binaryDir()
{
#ifdef ORVO_BINARY_DIR
    return QStringLiteral(ORVO_BINARY_DIR);
#else
    return QString::fromLocal8Bit(qgetenv("ORVO_BINARY_DIR"));
#endif
}

} // namespace orvo::test
