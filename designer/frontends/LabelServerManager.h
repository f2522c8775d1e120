#pragma once

// The designer's one owner of the automation server process. It finds the
// orvo-label-server program beside the designer, starts it in long-running
// mode on a workspace, forwards what it prints and stops it. The process
// outlives the automation dialog and ends with the application.

#include <QObject>
#include <QString>

class QProcess;

namespace vestra {

class LabelServerManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide manager, a child of the application object.
    static LabelServerManager *instance();

    // `programFolder` is where the designer's own program lies; empty means
    // the application's folder.
    explicit LabelServerManager(QObject *parent = nullptr, const QString &programFolder = QString());
    // A server still running is killed and waited for.
    ~LabelServerManager() override;

    // "orvo-label-server" with the platform's executable suffix.
    static QString serverFileName();
    // The canonical path of the first executable server program among the
    // program folder itself, "../../../../labelserver" and "../labelserver"
    // below it; empty when there is none.
    static QString findServerProgram(const QString &programFolder);

    QString executablePath() const;
    bool start(const QString &workspace);
    void stop();
    bool isRunning() const;
    QString errorString() const;

    // The arguments a start hands the server.
    static QStringList serverArguments(const QString &workspace);

signals:
    void outputReady(const QString &output);
    void statusChanged();
    void stopped(int exitCode);

private:
    void onStandardOutput();
    void onStandardError();
    void onFinished(int exitCode);

    QProcess *mProcess = nullptr;
    QString mProgramFolder;
};

} // namespace vestra
