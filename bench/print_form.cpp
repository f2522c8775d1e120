// Times one pass of the print page's form on a 30-up sheet with a white-ink
// object: every renderer setter rebuilds the sheet preview with its 144 dpi
// mask (goal: under 50 ms a pass).

#include "model/Db.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/Settings.h"
#include "views/PrintView.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vestra;
using model::Distance;

// Points the home and configuration paths at an empty temporary folder, initialises settings and
// database there, then puts a one-object document into a visible print page and flips one checkbox
// 40 times. The exit code is 0 when the median pass is under 50 ms, 2 when it is not, and 1 when
// the temporary folder cannot be made.
int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Must come before the application and the two init() calls, so that whatever they look up
    // under the home folder lands in the temporary one.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    model::Settings::init();
    model::Db::init();

    model::Template sheet(QStringLiteral("Bench"), QStringLiteral("30"), QStringLiteral("Sheet"),
                          QStringLiteral("US-Letter"), Distance::pt(612), Distance::pt(792), Distance());
    model::FrameRect frame(Distance::pt(189), Distance::pt(72), Distance(), Distance(), Distance(),
                           QStringLiteral("0"));
    // 3 columns by 10 rows make the 30 labels. The last column starts at 14 + 2 x 195 = 404 pt and
    // ends at 593 of 612; the last row ends at 36 + 9 x 72 + 72 = 756 of 792.
    frame.addLayout(model::Layout(3, 10, Distance::pt(14), Distance::pt(36), Distance::pt(195), Distance::pt(72)));
    sheet.addFrame(frame);
    model::Model document;
    document.setTmplate(sheet);
    auto *box = new model::ModelBoxObject;
    box->setPosition(Distance::pt(10), Distance::pt(10));
    box->setSize(Distance::pt(120), Distance::pt(40));
    model::WhiteInkSettings white;
    white.generateUnderprint = true;
    box->setWhiteInkSettings(white);
    document.addObject(box);

    PrintView page;
    page.resize(1000, 700);
    page.show();
    page.setModel(&document);

    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The value alternates because a check box signals a change only when its state differs;
        // setting the same value 40 times would time nothing.
        page.printOutlinesCheck->setChecked(i % 2 == 0); // one whole pass of the form
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With 40 sorted times, index 20 is the upper of the two middle values. The worst time is
    // printed but does not decide the exit code.
    std::printf("print form pass, 30-up sheet with white ink: median %.2f ms, worst %.2f ms (goal < 50 ms)\n",
                times[times.size() / 2], times.back());
    return times[times.size() / 2] < 50.0 ? 0 : 2;
}
