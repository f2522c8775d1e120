// Times opening the product dialog over 10,000 generated templates: the
// thumbnails, the picker rows and the first filter pass (goal: under 2 s).

#include "TemplateGenerator.h"
#include "model/Db.h"
#include "model/Settings.h"
#include "views/SelectProductDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace vestra;

// Builds a throwaway home folder, fills it with generated templates, and then opens the dialog
// once in icon mode and once in list mode against the same loaded database. The exit code reports
// only whether the setup worked; the times are printed for reading against the goal.
int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    // Qt derives per-application settings and data paths from these names, so they are set before
    // anything is initialised.
    QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
    QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));

    const QString manual = home.filePath(QStringLiteral(".orvo"));
    // The templates are on disk before Db::init() runs, and writeTemplates() is tried only once
    // the folder exists.
    if (!QDir().mkpath(manual) || !benchgen::writeTemplates(manual)) {
        std::fprintf(stderr, "cannot write the generated templates\n");
        return 1;
    }
    model::Settings::init();
    model::Db::init();
    const qsizetype count = model::Db::templates().size();

    for (const char *mode : {"icon", "list"}) {
        // Stored before the dialog is constructed, so that each pass opens in its own mode.
        model::Settings::setTemplatePickerMode(QLatin1String(mode) == QLatin1String("icon")
                                                   ? QListView::IconMode
                                                   : QListView::ListMode);
        QElapsedTimer timer;
        timer.start();
        // The timed span covers construction, show and one round of pending events. The dialog is
        // destroyed at the end of the loop body, after the time has been read.
        SelectProductDialog dialog;
        dialog.show();
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("open product dialog, %s mode, %lld templates: %.1f ms (goal < 2000 ms)\n",
                    mode, static_cast<long long>(count), ms);
    }
    return 0;
}
