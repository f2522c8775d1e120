// Times the main window's action update on a document of 1,000 objects with
// a store of 500 operator profiles: the rules alone, and the whole window
// update (facts, ten permission tests, every action). Goal: under 5 ms a call.

#include "canvas/UndoRedoModel.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "services/UsersRoles.h"
#include "shell/ActionEnabling.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace vestra;

namespace {

// Sets up a throwaway home folder, an operator store and a half-selected document, then times
// three loops over them: the rules with real permission lookups, the rules with every permission
// granted, and the update of a real window. The environment and application names must be in place
// before the store and settings are touched. Only the window figure decides the exit code.
constexpr int kObjects = 1000;
constexpr int kProfiles = 500;
constexpr int kRounds = 300;

model::Distance pt(double v)
{
    return model::Distance::pt(v);
}

model::Model *makeDocument()
{
    auto *doc = new model::Model();
    model::Template t("Bench", "R", "rectangle", "Other", pt(612), pt(792), pt(0));
    t.addFrame(model::FrameRect(pt(400), pt(300), pt(0), pt(0), pt(0), "0"));
    doc->setTmplate(t);
    for (int i = 0; i < kObjects; ++i) {
        auto *box = new model::ModelBoxObject();
        // Forty boxes to a row, 10 pt apart. The last one, i = 999, lies at 390, 240 and ends at
        // 398, 248, just inside the 400 by 300 pt frame.
        box->setPosition(pt(i % 40 * 10), pt(i / 40 * 10));
        box->setSize(pt(8), pt(8));
        doc->addObject(box);
        // Every seventh box joins one of five groups, for example i = 7 group 3; the rest get 0.
        box->setGroupId(i % 7 == 0 ? 1 + i % 5 : 0);
    }
    // Half of them selected, none locked or hidden: the walk cannot stop early.
    QList<model::ModelObject *> selected;
    for (int i = 0; i < kObjects; i += 2)
        selected << doc->objectList().at(i);
    doc->selectObjects(selected);
    return doc;
}

void writeStore()
{
    const QStringList roles = {"production", "operator", "designer", "proof", "viewer"};
    QJsonArray users;
    for (int i = 0; i < kProfiles; ++i) {
        const QString role = roles.at(i % roles.size());
        QJsonObject p;
        // Padding to three digits makes the last name "Operator 499", which must equal
        // activeOperator below. A change of kProfiles therefore needs that text changed too.
        p.insert("name", QStringLiteral("Operator %1").arg(i, 3, 10, QLatin1Char('0')));
        p.insert("role", role);
        p.insert("enabled", true);
        p.insert("permissions", usersRolesDefaultPermissions(role));
        p.insert("notes", QStringLiteral("Shift %1, station %2").arg(i % 3).arg(i % 17));
        users.append(p);
    }
    QJsonObject root;
    root.insert("activeOperator", "Operator 499"); // the last profile: a full scan
    root.insert("users", users);
    QDir().mkpath(usersRolesDirectoryPath());
    writeUsersRolesRoot(usersRolesStorePath(), root);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Points the user folders at the temporary one, so the generated store does not land in the
    // real profile. These variables and the platform choice have to be set before QApplication is
    // constructed.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ORVO");
    QCoreApplication::setApplicationName("orvo-quillmark");
    model::Settings::init();
    writeStore();

    model::Model *doc = makeDocument();
    UndoRedoModel undo(doc);
    undo.checkpoint("Move");

    QElapsedTimer timer;
    timer.start();
    int enabled = 0;
    for (int i = 0; i < kRounds; ++i) {
        const ActionFacts f = gatherActionFacts(doc, &undo, WindowPage::Edit, false, false,
                                                [](const QString &p) {
                                                    return activeOperatorHasPermission(p);
                                                });
        enabled += computeActionStates(f).enabled.value("editCopy");
    }
    // Nanoseconds to milliseconds, then per round: 600 ms in total would print as 2 ms a call.
    const double rules = timer.nsecsElapsed() / 1e6 / kRounds;
    std::printf("rules with permission tests: %.3f ms a call (%d objects, %d profiles)\n", rules,
                kObjects, kProfiles);

    // Same work with the store lookup replaced by a constant, so the difference from the first
    // figure is the cost of the permission tests.
    timer.restart();
    for (int i = 0; i < kRounds; ++i) {
        const ActionFacts f = gatherActionFacts(doc, &undo, WindowPage::Edit, false, false,
                                                [](const QString &) { return true; });
        enabled += computeActionStates(f).enabled.value("editCopy");
    }
    std::printf("rules alone: %.3f ms a call\n", timer.nsecsElapsed() / 1e6 / kRounds);

    MainWindow w;
    w.setModel(doc);
    // Restarted here so that building the window and setting its model are not counted. The slot
    // is looked up by name at run time, so renaming it would not break the build but would leave
    // the loop timing failed lookups.
    timer.restart();
    for (int i = 0; i < kRounds; ++i)
        QMetaObject::invokeMethod(&w, "onSettingsChanged", Qt::DirectConnection);
    const double window = timer.nsecsElapsed() / 1e6 / kRounds;
    std::printf("window update: %.3f ms a call (goal < 5 ms)\n", window);
    std::printf("copy enabled %d times\n", enabled);
    // Exactly 5 ms already counts as a failure.
    return window < 5.0 ? 0 : 1;
}
