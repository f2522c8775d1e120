// Times the merge page over a 100,000-record CSV file: loading the table,
// "Select all", and stepping one record with its preview (goal: each < 1 s).

#include "canvas/UndoRedoModel.h"
#include "merge/Factory.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "tests/support/RecordingPrompter.h"
#include "views/MergeView.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace vestra;
using model::Distance;

namespace {

// Times the everyday actions on the merge page with a large CSV file, driving the real widgets by
// clicking their buttons. A temporary home keeps the settings apart from the user's, and a small
// label document with two merge fields gives the preview something to show. The file is first read
// without the page for comparison, then loaded through it, and the later steps work on that loaded
// table. After each timed click the event queue is processed, so queued updates and repaints are
// part of the figure. The times are printed against the goal but don't affect the exit code.
constexpr int kRecords = 100000;

// Builds the whole file in memory and writes it in one call; a short write counts as failure. The
// Name and City headings must match the placeholders in the document's text.
bool writeCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray data = "Name,Qty,City,Code\n";
    for (int i = 0; i < kRecords; ++i)
        data += QStringLiteral("Person %1,%2,City %3,C%4\n").arg(i).arg(i % 97).arg(i % 13).arg(i).toUtf8();
    return file.write(data) == data.size();
}

void report(const char *what, double ms)
{
    std::printf("%s, %d records: %.1f ms (goal < 1000 ms)\n", what, kRecords, ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the application and Settings exist, so that configuration and data paths are
    // resolved inside the temporary home.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    // Qt builds settings and data paths from these two names, so they come before
    // Settings::init().
    QCoreApplication::setOrganizationName(QStringLiteral("ORVO"));
    QCoreApplication::setApplicationName(QStringLiteral("orvo-quillmark"));
    model::Settings::init();
    merge::Factory::init();

    const QString csv = home.filePath(QStringLiteral("records.csv"));
    if (!writeCsv(csv)) {
        std::fprintf(stderr, "cannot write the CSV file\n");
        return 1;
    }

    model::Model document;
    document.shortName();
    model::Template tmplate("Bench", "1", "bench", "Other", Distance::pt(612), Distance::pt(792), Distance::pt(0));
    model::FrameRect frame(Distance::pt(200), Distance::pt(100), Distance::pt(0), Distance::pt(0), Distance::pt(0),
                           "0");
    // Two columns and five rows give ten labels per page. With steps of 210 and 110 pt they reach
    // 210 + 200 = 410 pt across and 4 × 110 + 100 = 540 pt down, inside the 612 × 792 pt page.
    frame.addLayout(model::Layout(2, 5, Distance::pt(0), Distance::pt(0), Distance::pt(210), Distance::pt(110)));
    tmplate.addFrame(frame);
    document.setTmplate(tmplate);
    auto *text = new model::ModelTextObject();
    text->setPosition(Distance::pt(10), Distance::pt(10));
    text->setSize(Distance::pt(180), Distance::pt(40));
    text->setText(QStringLiteral("${Name} ${City}"));
    document.addObject(text);
    UndoRedoModel undo(&document);

    MergeView page;
    page.resize(1000, 720);
    page.setModel(&document, &undo);
    page.show();
    QCoreApplication::processEvents();

    const int csvType = page.formatCombo->findText(QStringLiteral("Text: Comma Separated Values (CSV), keys on line 1"));
    page.formatCombo->setCurrentIndex(csvType);
    // Changing the index from code doesn't emit activated, which Qt keeps for a user's choice, so
    // it is sent by hand to make the page react as if the format had been picked.
    emit page.formatCombo->activated(csvType);

    // The source alone, for comparison.
    QElapsedTimer timer;
    timer.start();
    {
        // The inner scope destroys the source before the time is read, so freeing the records is
        // included in the figure.
        std::unique_ptr<merge::Merge> alone(merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys")));
        alone->setSource(csv);
    }
    report("read the file alone (no page)", timer.nsecsElapsed() / 1e6);

    RecordingPrompter prompter;
    // The path is supplied before the click, because the browse action needs a file name and
    // nobody is there to choose one.
    prompter.answerPath(csv);
    timer.restart();
    page.locationBrowseButton->click();
    QCoreApplication::processEvents();
    report("load the table (read and show)", timer.nsecsElapsed() / 1e6);
    // A missing or partial load would make the later timings meaningless, so the run stops here
    // unless all 100,000 rows are present.
    if (page.recordsTableView->model()->rowCount() != kRecords) {
        std::fprintf(stderr, "expected %d rows, got %d\n", kRecords, page.recordsTableView->model()->rowCount());
        return 1;
    }

    timer.restart();
    // Passes the same document and history again, so the page sets itself up anew without another
    // browse step.
    page.setModel(&document, &undo);
    QCoreApplication::processEvents();
    report("rebuild the table over records already read", timer.nsecsElapsed() / 1e6);

    // Clears the selection outside the timed part, so that "Select all" has every record to
    // change.
    page.unselectAllButton->click();
    QCoreApplication::processEvents();
    timer.restart();
    page.selectAllButton->click();
    QCoreApplication::processEvents();
    report("select all", timer.nsecsElapsed() / 1e6);

    timer.restart();
    // Moves on by one record; the label printed afterwards shows where the page ended up.
    page.nextRecordButton->click();
    QCoreApplication::processEvents();
    report("step one record (preview included)", timer.nsecsElapsed() / 1e6);
    std::printf("now at %s\n", qPrintable(page.recordNavLabel->text()));

    timer.restart();
    page.pushButton->click();
    QCoreApplication::processEvents();
    report("reload", timer.nsecsElapsed() / 1e6);
    return 0;
}
