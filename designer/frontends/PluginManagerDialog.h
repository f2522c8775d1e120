#pragma once

// The plugin manager: every plugin folder of the designer's plugin folders
// with its manifest and load state; enable, disable, install and delete.

#include "plugins-api/PluginManager.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <memory>

class QTableWidget;
class QToolButton;

namespace vestra {

class ToolLogView;

// What a row's actions menu offers.
struct PluginRowActions
{
    QString toggleText;
    bool toggleEnabled = false;
    QString toggleToolTip;
    bool showEnabled = false;
    bool editEnabled = false;
    bool deleteEnabled = false;
    QString deleteToolTip;
};

// True when `path` lies strictly inside `folder`, both taken canonically
// (links resolved); false when either does not exist.
bool isStrictlyInsideFolder(const QString &path, const QString &folder);

class PluginManagerDialog : public QDialog
{
    Q_OBJECT

public:
    using PluginInfo = orvo::plugins::PluginManager::PluginInfo;
    using State = orvo::plugins::PluginManager::State;

    class DialogLogger : public orvo::plugins::ILogger
    {
    public:
        explicit DialogLogger(PluginManagerDialog *dialog) : mDialog(dialog) {}
        ~DialogLogger() override = default;
        void info(const QString &message) override;
        void warning(const QString &message) override;
        void error(const QString &message) override;

    private:
        PluginManagerDialog *mDialog;
    };

    class DialogPluginContext : public orvo::plugins::PluginContext
    {
    public:
        explicit DialogPluginContext(DialogLogger *logger) : mLogger(logger) {}
        ~DialogPluginContext() override = default;
        orvo::plugins::ILogger *logger() override { return mLogger; }

    private:
        DialogLogger *mLogger;
    };

    // `searchPaths` replaces the designer's plugin folders when not empty.
    explicit PluginManagerDialog(QWidget *parent = nullptr, const QStringList &searchPaths = {});
    ~PluginManagerDialog() override;

    static QString stateText(State state);
    static QColor stateColor(State state);
    static QString dependenciesText(const QList<orvo::plugins::PluginDependency> &dependencies);
    // The designer's folders for a program folder and a user plugins folder.
    static QStringList pluginSearchPathsFor(const QString &programDir, const QString &userPluginsPath);
    // The names of the not disabled entries other than `id` that depend on it.
    static QStringList dependentsAmong(const QList<PluginInfo> &entries, const QString &id);
    static PluginRowActions rowActions(const PluginInfo &entry, const QString &rowPath,
                                       const QStringList &dependents, const QString &userPluginsPath);
    // Why a chosen folder cannot be installed, or an empty text.
    static QString installRefusal(const QString &source, const QString &userPluginsPath);

    QStringList pluginSearchPaths() const;
    QString userPluginsPath() const;
    QStringList dependentsForPlugin(const QString &id) const;

    const QList<PluginInfo> &entries() const { return mEntries; }
    QTableWidget *table() const { return mTable; }
    ToolLogView *logView() const { return mLogView; }

    // Copies a folder without its hidden entries; folder links are followed
    // unless they lead back to a folder being copied.
    static bool copyDirectory(const QString &source, const QString &target);

public slots:
    void refresh();
    void installPlugin();
    void openPluginsFolder();

private:
    void log(const QString &message);
    void addPluginRow(const PluginInfo &entry, const QString &fallbackPath);
    bool setPluginDisabled(const QString &path, bool disabled);
    void refreshKeeping(const QString &line);
    void toggleFromButton(QToolButton *button);
    void deletePlugin(const QString &path, const PluginInfo &entry);
    // The table's context menu is the actions menu of the row under the mouse,
    // or of the current row from the keyboard: the row's actions for the
    // keyboard and assistive tools, which do not reach buttons inside cells.
    bool eventFilter(QObject *watched, QEvent *event) override;

    QTableWidget *mTable = nullptr;
    ToolLogView *mLogView = nullptr;
    std::unique_ptr<DialogLogger> mLogger;
    std::unique_ptr<DialogPluginContext> mContext;
    std::unique_ptr<orvo::plugins::PluginManager> mManager;
    QList<PluginInfo> mEntries;
    QStringList mSearchPathsOverride;
    QString mPendingLine;
};

// The Tools command; asks the "manage-plugins" permission first.
void toolsPluginManager(QWidget *mainWindow);

} // namespace vestra
