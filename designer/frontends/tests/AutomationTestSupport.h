/*
 * Gives tests of the automation dialog a loaded plugin manager and short helpers that find widgets
 * by object name, press buttons and read the log. A test must keep its BuildPlugins alive while it
 * uses the manager, which lives inside it. selectPlugin and click drive the dialog, logMessages
 * returns what it logged, and writeFile and automationJob supply input.
 */
#pragma once

// The automation plugins of the build, loaded as the Tools command loads
// them, and readers of the dialog's widgets and log.

#include "frontends/AutomationDialog.h"
#include "frontends/ToolLogView.h"
#include "plugins-api/PluginManager.h"
#include "services/PluginCommandFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest/QtTest>

namespace vestra::test {

class BuildPlugins
{
public:
    BuildPlugins() : mContext(&mLogger), mManager(&mContext)
    {
        for (const QString &folder : pluginSearchPaths()) {
            QList<orvo::plugins::PluginManager::PluginInfo> found = mManager.scanDirectory(QDir(folder));
            mManager.loadPlugins(found);
        }
    }

    orvo::plugins::PluginManager *manager() { return &mManager; }

private:
    // These must stay in this order: members are built as declared, and each of the next two
    // receives the address of the one before.
    MainWindowExportLogger mLogger;
    MainWindowPluginContext mContext;
    orvo::plugins::PluginManager mManager;
};

template<typename T>
T *widget(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

// The log's messages without their time stamps; fails on a line of another shape.
inline QStringList logMessages(QWidget *dialog)
{
    // Accepts 00:00:00 to 23:59:59 and captures the rest: "[09:05:07] Saved" yields "Saved".
    static const QRegularExpression stamped(QStringLiteral("^\\[([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\\] (.*)$"));
    QStringList messages;
    const QStringList lines = widget<ToolLogView>(dialog, "logView")->lines();
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = stamped.match(line);
        if (!match.hasMatch()) {
            qWarning("log line without time stamp: %s", qPrintable(line));
            // The marker keeps the line in its place, so the list still has one entry per log line
            // but no longer equals the expected messages.
            messages.append(QStringLiteral("<unstamped> ") + line);
            continue;
        }
        messages.append(match.captured(2));
    }
    return messages;
}

inline bool selectPlugin(QWidget *dialog, const QString &name)
{
    auto *combo = widget<QComboBox>(dialog, "pluginCombo");
    const int index = combo->findText(name);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

inline void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(widget<QPushButton>(dialog, button), Qt::LeftButton);
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    // QFile does not create folders, so opening a file in a missing one would fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray automationJob(const QByteArray &quantity)
{
    // The quantity is inserted as raw JSON: 5 gives a number, a quoted text gives a string, and
    // malformed text makes the whole job invalid JSON.
    return "{\"format\":\"ORVO_AUTOMATION_JOB\",\"template\":\"a.orvo\",\"printer\":\"P\",\"quantity\":" + quantity
        + ",\"data\":[{\"a\":\"1\"}]}";
}

} // namespace vestra::test
