#pragma once

// Test helpers for the lp/lpstat backends:
// - FakeLpTools puts stand-in lp and lpstat programs first on the search
//   path; they record their arguments and answer with prepared output.
// - CupsTestServer runs a private cupsd (own config, socket, spool and log
//   folders) with cups-pdf queues and finds the PDF files cups-pdf writes.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace orvo::test {

inline bool writeTextFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

inline QByteArray readTextFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FakeLpTools
{
public:
    FakeLpTools() : mOldPath(qgetenv("PATH"))
    {
        const QByteArray dir = mDir.path().toUtf8();
        writeScript("lp", "d='" + dir + "'\n"
                          ": > \"$d/lp.args\"\n"
                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/lp.args\"; last=\"$a\"; done\n"
                          // A copy of the printed file, which its owner removes.
                          "if [ -f \"$last\" ]; then cp \"$last\" \"$d/lp.file\"; fi\n"
                          "cat \"$d/lp.out\"\n"
                          "cat \"$d/lp.err\" >&2\n"
                          "exit $(cat \"$d/lp.code\")\n");
        writeScript("lpstat", "d='" + dir + "'\n"
                              "if [ \"$1\" = \"-d\" ]; then cat \"$d/lpstat-d.out\"; exit $(cat \"$d/lpstat-d.code\"); fi\n"
                              "printf '%s\\n' \"$@\" > \"$d/lpstat.args\"\n"
                              "cat \"$d/lpstat.out\"\n"
                              "exit $(cat \"$d/lpstat.code\")\n");
        setLp("request id is fake-1 (1 file(s))\n", "", 0);
        setLpstat("no system default destination\n", 0, "", 0);
        qputenv("PATH", dir + ':' + mOldPath);
    }

    ~FakeLpTools() { qputenv("PATH", mOldPath); }

    void setLp(const QByteArray &out, const QByteArray &err, int code)
    {
        writeTextFile(file("lp.out"), out);
        writeTextFile(file("lp.err"), err);
        writeTextFile(file("lp.code"), QByteArray::number(code));
    }

    void setLpstat(const QByteArray &defaultOut, int defaultCode, const QByteArray &listOut, int listCode)
    {
        writeTextFile(file("lpstat-d.out"), defaultOut);
        writeTextFile(file("lpstat-d.code"), QByteArray::number(defaultCode));
        writeTextFile(file("lpstat.out"), listOut);
        writeTextFile(file("lpstat.code"), QByteArray::number(listCode));
    }

    // A copy of the file the last lp run was given.
    QString lpFile() const { return file("lp.file"); }

    // The arguments of the last lp run, one item each.
    QStringList lpArguments() const { return lines("lp.args"); }
    QStringList lpstatArguments() const { return lines("lpstat.args"); }

    // Leaves only the stand-ins on the search path, without the given tool.
    void hide(const QString &tool)
    {
        QFile::remove(file(tool));
        qputenv("PATH", mDir.path().toUtf8());
    }

private:
    QString file(const QString &name) const { return mDir.filePath(name); }

    QStringList lines(const QString &name) const
    {
        QStringList list = QString::fromUtf8(readTextFile(file(name))).split('\n');
        if (!list.isEmpty() && list.last().isEmpty())
            list.removeLast();
        return list;
    }

    void writeScript(const QString &name, const QByteArray &body)
    {
        writeTextFile(file(name), "#!/bin/sh\n" + body);
        QFile::setPermissions(file(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir mDir;
    QByteArray mOldPath;
};

class CupsTestServer
{
public:
    CupsTestServer() : mRoot(QDir::tempPath() + QStringLiteral("/orvo-cups-XXXXXX")) {}
    ~CupsTestServer() { stop(); }

    // Starts cupsd and points lp and lpstat at it; false with a reason when
    // it cannot be set up.
    bool start(QString &error)
    {
        if (!mRoot.isValid()) {
            error = QStringLiteral("no temporary folder for cupsd");
            return false;
        }
        // Filters run as the unprivileged CUPS user and must reach the spool.
        QFile::setPermissions(mRoot.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                | QFile::ExeOther);
        const QString cupsd = tool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty()) {
            error = QStringLiteral("cupsd is not installed");
            return false;
        }
        for (const char *sub : {"conf", "spool/tmp", "cache", "state", "log"})
            QDir(mRoot.path()).mkpath(QLatin1String(sub));
        // Job numbers of their own: cups-pdf names its files after them, and
        // other private schedulers (tests running at the same time) would
        // otherwise write the same names into the same folder. Written after
        // the spool folder, so that cupsd trusts the cache.
        mFirstJobId = QRandomGenerator::global()->bounded(kFirstJobIdMin, kFirstJobIdMax);
        writeTextFile(path("cache/job.cache"), "# Job cache file for CUPS\nNextJobId " + QByteArray::number(mFirstJobId) + "\n");
        const QByteArray root = mRoot.path().toUtf8();
        mSocket = mRoot.filePath(QStringLiteral("cups.sock"));
        writeTextFile(path("conf/cupsd.conf"),
                      "Listen " + mSocket.toUtf8() + "\n"
                      "LogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        writeTextFile(path("conf/cups-files.conf"),
                      "ServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nTempDir " + root
                          + "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog "
                          + root + "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root
                          + "/log/page_log\nUser lp\nGroup lp\nSandboxing Relaxed\nFileDevice No\n");

        mCupsd.setProgram(cupsd);
        mCupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path("conf/cupsd.conf"),
                             QStringLiteral("-s"), path("conf/cups-files.conf")});
        mCupsd.setProcessChannelMode(QProcess::MergedChannels);
        mCupsd.start();
        if (!mCupsd.waitForStarted()) {
            error = QStringLiteral("cupsd could not be started: ") + mCupsd.errorString();
            return false;
        }
        mOldServer = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", mSocket.toUtf8());
        mStarted = true;

        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            if (mCupsd.state() != QProcess::Running) {
                error = QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(mCupsd.readAll()) + log();
                return false;
            }
            QString out;
            if (run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, out) && out.contains("scheduler is running"))
                return findModel(error);
            QThread::msleep(200);
        }
        error = QStringLiteral("cupsd did not answer in time") + log();
        return false;
    }

    // Adds a cups-pdf queue, optionally as the default destination.
    bool addQueue(const QString &name, bool makeDefault, QString &error)
    {
        QString out;
        if (!run(tool(QStringLiteral("lpadmin")),
                 {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-E"),
                  QStringLiteral("-m"), mModel},
                 out)) {
            error = QStringLiteral("lpadmin could not add %1: %2").arg(name, out);
            return false;
        }
        if (makeDefault && !run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-d"), name}, out)) {
            error = QStringLiteral("lpadmin could not make %1 the default: %2").arg(name, out);
            return false;
        }
        return true;
    }

    void stop()
    {
        if (!mStarted)
            return;
        mStarted = false;
        if (mOldServer.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", mOldServer);
        mCupsd.terminate();
        if (!mCupsd.waitForFinished(10000)) {
            mCupsd.kill();
            mCupsd.waitForFinished(5000);
        }
        // Job numbers are not reused, so what the queues wrote goes too.
        for (const QFileInfo &file : ownPdfFiles())
            QFile::remove(file.absoluteFilePath());
    }

    // The folders cups-pdf writes to: the submitting user's PDF folder, or
    // its folder for anonymous jobs.
    static QStringList pdfFolders()
    {
        QStringList folders;
        if (const passwd *user = ::getpwuid(::geteuid()))
            folders << QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF");
        folders << QDir::homePath() + QStringLiteral("/PDF") << QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
        folders.removeDuplicates();
        return folders;
    }

    // The PDF files cups-pdf has written for the jobs of this scheduler
    // ("<title>-job_<number>.pdf").
    QFileInfoList ownPdfFiles() const
    {
        static const QRegularExpression jobName(QStringLiteral("-job_(\\d+)\\.pdf$"));
        QFileInfoList own;
        for (const QString &folder : pdfFolders()) {
            const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QFileInfo &file : files) {
                const QRegularExpressionMatch match = jobName.match(file.fileName());
                const qint64 id = match.hasMatch() ? match.captured(1).toLongLong() : 0;
                if (mFirstJobId > 0 && id >= mFirstJobId && id < mFirstJobId + kJobIdRange)
                    own.append(file);
            }
        }
        return own;
    }

    // True once cups-pdf has finished writing the file: it ends with the
    // end-of-file marker.
    static bool isCompletePdf(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
            return false;
        file.seek(qMax<qint64>(0, file.size() - 64));
        return file.readAll().contains("%%EOF");
    }

    // Waits for the complete PDF of a job of this scheduler whose title
    // contains the token.
    QString waitForPdf(const QString &token, int timeoutMs) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            for (const QFileInfo &file : ownPdfFiles()) {
                if (file.fileName().contains(token) && isCompletePdf(file.absoluteFilePath()))
                    return file.absoluteFilePath();
            }
            QThread::msleep(250);
        }
        return {};
    }

    QString log() const
    {
        return QStringLiteral("\n--- cupsd error_log ---\n")
            + QString::fromLocal8Bit(readTextFile(mRoot.filePath(QStringLiteral("log/error_log"))).right(4000));
    }

    // Runs a CUPS tool with LC_ALL=C; true on exit code 0.
    static bool run(const QString &program, const QStringList &arguments, QString &output)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForStarted() || !process.waitForFinished(30000)) {
            output = program + QStringLiteral(" did not run");
            return false;
        }
        output = QString::fromLocal8Bit(process.readAll());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    static QString tool(const QString &name)
    {
        QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                          QStringLiteral("/sbin")});
        return found;
    }

    QString path(const QString &relative) const { return mRoot.filePath(relative); }

    bool findModel(QString &error)
    {
        QString out;
        if (!run(tool(QStringLiteral("lpinfo")), {QStringLiteral("-m")}, out)) {
            error = QStringLiteral("lpinfo -m failed: ") + out;
            return false;
        }
        const QStringList lines = out.split('\n');
        for (const QString &line : lines) {
            if (line.contains(QLatin1String("CUPS-PDF_opt.ppd"))) {
                mModel = line.section(' ', 0, 0);
                return true;
            }
        }
        for (const QString &line : lines) {
            if (line.contains(QLatin1String("cups-pdf"), Qt::CaseInsensitive)) {
                mModel = line.section(' ', 0, 0);
                return true;
            }
        }
        error = QStringLiteral("no cups-pdf printer model (printer-driver-cups-pdf missing?)");
        return false;
    }

    static constexpr qint64 kFirstJobIdMin = 100000;
    static constexpr qint64 kFirstJobIdMax = 1000000000;
    static constexpr qint64 kJobIdRange = 100000;

    QTemporaryDir mRoot;
    QProcess mCupsd;
    qint64 mFirstJobId = 0;
    QString mSocket;
    QString mModel;
    QByteArray mOldServer;
    bool mStarted = false;
};

} // namespace orvo::test
