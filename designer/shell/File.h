#pragma once

// The project-file commands of the main windows: new, open, save, save as,
// close and exit.

#include <QMessageBox>
#include <QObject>
#include <QString>

namespace vestra {
namespace model {
class Model;
class Template;
}
class MainWindow;

class File : public QObject
{
    Q_OBJECT

public:
    static bool newLabel(MainWindow *window);
    static bool newLabelFromTemplate(MainWindow *window, const model::Template &tmplate);
    static MainWindow *newLabelWindowFromTemplate(MainWindow *window,
                                                  const model::Template &tmplate);
    static void open(MainWindow *window);
    static void open(const QString &fileName, MainWindow *window);
    static bool save(MainWindow *window);
    static bool saveAs(MainWindow *window);
    static bool close(MainWindow *window);
    static void exit();
    // Runs the product template designer over the window.
    static void templateDesigner(MainWindow *window);

    // Tells once which images of the window's document just opened could
    // not be shown: embedded bytes that give no picture, and pictures too
    // large for the document's budget (they are kept and saved back
    // unchanged).
    static void reportUndecodedImages(MainWindow *window);
    // Tells when the merge type stored in the window's document just opened
    // is read by no installed source (the merge is kept in the file).
    static void reportUnavailableMergeType(MainWindow *window);

    // Reads a project file, with the data-source plugins registered first so
    // that a merge they provide is known while the file is parsed. Null when
    // the file cannot be read.
    static model::Model *readProject(const QString &fileName);

    // The folder the open and save choosers start in.
    static QString cwd() { return mCwd; }
    static void setCwd(const QString &folder) { mCwd = folder; }

    // Window-free rules.
    static QString projectFilter();
    static QString saveAsName(const QString &chosen);
    static QString windowTitle(bool hasDocument, const QString &shortName, bool modified);
    // A new document for a template, or null when it has no frame.
    static model::Model *newDocument(const model::Template &tmplate);

private:
    // Puts a document into the window when it is empty, else into a new one.
    static MainWindow *placeDocument(MainWindow *window, model::Model *document);
    static bool write(MainWindow *window, const QString &fileName);

    static QString mCwd;
};

} // namespace vestra
