#pragma once

#include "plugins-api/PluginFrame.h"

#include <QJsonObject>

// Bridge to an outside RIP: writes a portable job file and hands the job to a
// generic engine program, to the Brindle render and PCL check tools, or to a
// Brindle hot folder. Program paths come only from the environment.
class ExternalRipPlugin : public QObject, public orvo::plugins::IRipPlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IRipPlugin)

    ORVO_PLUGIN_FRAME("com.orvo.plugins.rip.external", "External RIP Bridge", "rip",
                      "External RIP bridge plugin initialized.",
                      "External RIP bridge plugin shut down.",
                      QStringLiteral("external-rip"),
                      QStringLiteral("brindle-cli"),
                      QStringLiteral("brindle-hotfolder"),
                      QStringLiteral("job-json"),
                      QStringLiteral("cmyk"),
                      QStringLiteral("white-channel"),
                      QStringLiteral("pcl-output"))

public:
    // Outcome of one program run.
    struct ProcessResult
    {
        bool ok = false;
        int exitCode = 0;
        QString stdoutText;
        QString stderrText;
        // "timeout" when the program did not finish in time, "start" when it
        // could not be started; empty otherwise.
        QString error;
    };

    // The two command lines of one Brindle job.
    struct BrindleCommand
    {
        QString renderProgram;
        QStringList renderArguments;
        QString validatorProgram;
        QStringList validatorArguments;
        QString pclOutputPath;
        QVariantMap metadata;
        QStringList warnings;
    };

    QString ripEngineName() const override;
    bool isRipAvailable() const override;
    orvo::plugins::RipCapabilities ripCapabilities() const override;
    bool processJob(const orvo::plugins::RipJob &job, orvo::plugins::RipResult &result) override;

    bool writeJobJson(const orvo::plugins::RipJob &job, const QString &jobJsonPath,
                      orvo::plugins::RipResult &result) const;
    bool processGenericEngineJob(const orvo::plugins::RipJob &job, const QString &jobJsonPath,
                                 orvo::plugins::RipResult &result) const;
    bool processBrindleHotfolderJob(const orvo::plugins::RipJob &job, const QString &jobJsonPath,
                                    orvo::plugins::RipResult &result) const;
    bool processBrindleJob(const orvo::plugins::RipJob &job, const QString &jobJsonPath,
                           orvo::plugins::RipResult &result) const;
    bool buildBrindleCommand(const orvo::plugins::RipJob &job, const QString &jobJsonPath, BrindleCommand &command,
                             orvo::plugins::RipResult &result) const;
    ProcessResult runProcess(const QString &program, const QStringList &arguments, int timeoutMs) const;

    static QString enginePathFromEnvironment();
    static QString executableFromEnvironment(const char *variable, const QString &defaultValue);
    static QJsonObject variantMapToJson(const QVariantMap &map);
    // A job id reduced to one safe file name.
    static QString safeJobToken(const QString &text, const QString &fallback);

    static QString brindleModelName(const QString &printerModel);
    static QString brindleOutputMode(const orvo::plugins::RipJob &job);
    static QString brindleExtraMode(const orvo::plugins::RipJob &job);
    static QString brindleExtraOrder(const orvo::plugins::RipJob &job);
    static QString optionString(const QVariantMap &first, const QVariantMap &second, const QString &key);
    static int optionInt(const QVariantMap &first, const QVariantMap &second, const QString &key, int defaultValue);
    static QStringList processArgumentsForMetadata(const QString &program, const QStringList &arguments);
};
