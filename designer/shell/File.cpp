/*
 * Carries out the project commands: new, open, save, save as, close and exit. Opening reads the
 * file into a model first, then places it in a window and only then reports what could not be
 * shown or used. Saving passes through write, which save reaches directly and saveAs reaches after
 * asking for a name. The successful paths update the recent files list and the shared folder from
 * which the next file dialog starts.
 */
#include "shell/File.h"

#include "model/FileUtil.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "model/PictureBudget.h"
#include "model/Settings.h"
#include "model/Template.h"
#include "model/XmlLabelCreator.h"
#include "model/XmlLabelParser.h"
#include "services/OutputChecks.h"
#include "services/PictureWarnings.h"
#include "services/Prompter.h"
#include "shell/DataSourcePluginHost.h"
#include "shell/MainWindow.h"
#include "views/SelectProductDialog.h"
#include "views/TemplateDesigner.h"

#include <QApplication>
#include <QFileInfo>

namespace vestra {

// Folder of the project last opened or saved, shared by all windows; the process's working
// directory until then.
QString File::mCwd = QStringLiteral(".");

namespace {

// File names of the images that show no picture: embedded bytes that gave
// none, and pictures too large for the document's budget.
void unshownImageNames(const model::Model &document, QStringList &undecoded, QStringList &tooLarge)
{
    for (const model::ModelObject *object : document.objectList()) {
        const auto *image = qobject_cast<const model::ModelImageObject *>(object);
        if (!image)
            continue;
        // Too large takes precedence over undecoded, so an image lands in one list at most. A file
        // name used by several images is listed once per list.
        QStringList &names = image->isPictureTooLarge() ? tooLarge : undecoded;
        if ((image->isPictureTooLarge() || image->hasUndecodedImage())
            && !names.contains(image->filenameNode().data()))
            names << image->filenameNode().data();
    }
}

} // namespace

QString File::projectFilter()
{
    return tr("Quillmark files (*.orvo);;All files (*)");
}

QString File::saveAsName(const QString &chosen)
{
    return model::FileUtil::addExtension(chosen, QStringLiteral(".orvo"));
}

QString File::windowTitle(bool hasDocument, const QString &shortName, bool modified)
{
    if (!hasDocument)
        return QStringLiteral("Quillmark");
    QString title = QStringLiteral("Quillmark - ") + shortName;
    if (modified)
        title += QLatin1Char(' ') + tr("(modified)");
    return title;
}

// Returns a new model that the caller takes over, or null when the template is null or has no
// frame "0". Both checks come before the allocation, so a refusal leaves nothing to release.
model::Model *File::newDocument(const model::Template &tmplate)
{
    if (tmplate.isNull())
        return nullptr;
    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    if (!frame)
        return nullptr;
    auto *document = new model::Model();
    document->setTmplate(tmplate);
    // A frame taller than it is wide starts rotated: 50 wide by 90 high is turned, a square is
    // not.
    document->setRotate(frame->h() > frame->w());
    // Kept last so that the set-up calls above do not leave an untouched new document marked as
    // modified.
    document->clearModified();
    return document;
}

bool File::newLabel(MainWindow *window)
{
    SelectProductDialog dialog(window);
    prompter().exec(&dialog);
    const model::Template tmplate = dialog.tmplate();
    // The dialog's result code is not looked at; a null template is what tells that there is
    // nothing to create.
    if (tmplate.isNull())
        return false;
    return newLabelFromTemplate(window, tmplate);
}

bool File::newLabelFromTemplate(MainWindow *window, const model::Template &tmplate)
{
    return newLabelWindowFromTemplate(window, tmplate) != nullptr;
}

MainWindow *File::newLabelWindowFromTemplate(MainWindow *window, const model::Template &tmplate)
{
    model::Model *document = newDocument(tmplate);
    if (!document)
        return nullptr;
    return placeDocument(window, document);
}

MainWindow *File::placeDocument(MainWindow *window, model::Model *document)
{
    // An empty window is reused; a null window or one that already holds a document leads to a new
    // one. Callers must go on with the returned window, which may not be the one they passed.
    if (window && window->isEmpty()) {
        window->setModel(document);
        return window;
    }
    auto *newWindow = new MainWindow();
    newWindow->setModel(document);
    newWindow->show();
    return newWindow;
}

void File::open(MainWindow *window)
{
    QString startFolder = mCwd;
    if (window && window->model()) {
        const QFileInfo info(window->model()->fileName());
        // A project whose file has since been moved or deleted does not count, and the dialog then
        // starts in mCwd.
        if (!window->model()->fileName().isEmpty() && info.exists())
            startFolder = info.absolutePath();
    }
    const QString fileName = prompter().openFileName(window, tr("Quillmark - Open Project"),
                                                     startFolder, projectFilter(), nullptr);
    if (fileName.isEmpty())
        return;
    open(fileName, window);
}

void File::open(const QString &fileName, MainWindow *window)
{
    if (fileName.isEmpty())
        return;
    // Read before any window is touched, so a failed open leaves the current window and document
    // as they were.
    model::Model *document = readProject(fileName);
    if (!document) {
        // An entry that cannot be opened is dropped from the recent files list, so it is not
        // offered again.
        model::Settings::removeFromRecentFileList(fileName);
        runMessageBox(nullptr, QMessageBox::NoIcon, QString(),
                      tr("Unable to open \"") + fileName + tr("\"."), Qt::PlainText, QString(),
                      QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    MainWindow *shown = placeDocument(window, document);
    model::Settings::addToRecentFileList(document->fileName());
    mCwd = QFileInfo(fileName).absolutePath();
    // Both reports come after the document is placed and take the window that holds it, so the
    // messages belong to the right window.
    reportUnavailableMergeType(shown);
    reportUndecodedImages(shown);
}

model::Model *File::readProject(const QString &fileName)
{
    // Must come before parsing, because a project can name a merge source that only a plugin
    // provides. After the first project this call costs nothing.
    registerDataSourcePluginsOnce();
    return model::XmlLabelParser::readFile(fileName);
}

void File::reportUndecodedImages(MainWindow *window)
{
    if (!window || !window->model())
        return;
    const model::Model &document = *window->model();
    // Named here from the objects, not again by the budget.
    document.pictureBudget().takeRefusals();
    QStringList undecoded;
    QStringList tooLarge;
    unshownImageNames(document, undecoded, tooLarge);
    if (undecoded.isEmpty() && tooLarge.isEmpty())
        return;
    QStringList text;
    if (!undecoded.isEmpty())
        text << tr("These embedded images could not be shown:\n%1").arg(undecoded.join(QLatin1Char('\n')));
    if (!tooLarge.isEmpty())
        text << PictureWarnings::tooLargeText(tooLarge);
    QString informative = tr("They are kept unchanged and saved with the project.");
    if (!tooLarge.isEmpty())
        informative += QLatin1Char(' ') + PictureWarnings::tooLargeReason(document);
    runMessageBox(window, QMessageBox::Warning, tr("Open Project"), text.join(QStringLiteral("\n\n")),
                  Qt::PlainText, informative, QMessageBox::Ok, QMessageBox::Ok);
}

void File::reportUnavailableMergeType(MainWindow *window)
{
    if (!window || !window->model() || window->model()->unavailableMergeType().isEmpty())
        return;
    runMessageBox(window, QMessageBox::Warning, tr("Open Project"),
                  OutputChecks::unavailableTypeText(window->model()->unavailableMergeType()), Qt::PlainText,
                  OutputChecks::unavailableTypeKeptText(), QMessageBox::Ok, QMessageBox::Ok);
}

// The window and its model must not be null; save and saveAs check this before they call. On
// failure the recent files list and mCwd stay unchanged.
bool File::write(MainWindow *window, const QString &fileName)
{
    model::Model *document = window->model();
    QString errorText;
    if (!model::XmlLabelCreator::writeFile(document, fileName, &errorText)) {
        runMessageBox(window, QMessageBox::Warning, tr("Save Project"),
                      tr("Unable to save \"%1\".").arg(fileName), Qt::PlainText, errorText,
                      QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    if (!document->fileName().isEmpty())
        model::Settings::addToRecentFileList(document->fileName());
    mCwd = QFileInfo(fileName).absolutePath();
    return true;
}

// True means that nothing is left to save: an unmodified project with a file name returns true
// without writing. A project without a name goes to saveAs, where cancelling gives false.
bool File::save(MainWindow *window)
{
    if (!window || !window->model())
        return false;
    model::Model *document = window->model();
    if (document->fileName().isEmpty())
        return saveAs(window);
    if (!document->isModified())
        return true;
    return write(window, document->fileName());
}

bool File::saveAs(MainWindow *window)
{
    if (!window || !window->model())
        return false;
    model::Model *document = window->model();
    // Repeats until a file is written, writing fails or the dialog is cancelled. Declining to
    // replace an existing file leads back to the file dialog and does not give up the save.
    for (;;) {
        QString startPath = mCwd;
        if (!document->fileName().isEmpty() && QFileInfo::exists(document->fileName()))
            startPath = document->fileName();

        // The dialog's own overwrite question is turned off because it would ask about the name as
        // typed, before saveAsName has dealt with the extension. The check below asks about the
        // file that will really be written.
        const QString chosen = prompter().saveFileName(
            window, tr("Quillmark - Save Project As"), startPath, projectFilter(), nullptr,
            QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return false;
        const QString fileName = saveAsName(chosen);

        if (QFileInfo::exists(fileName)) {
            const QMessageBox::StandardButton answer = runMessageBox(
                window, QMessageBox::Warning, tr("Save Label As"),
                tr("%1 already exists.").arg(fileName), Qt::PlainText,
                tr("Do you want to replace it?"), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No);
            if (answer != QMessageBox::Yes)
                continue;
        }
        return write(window, fileName);
    }
}

bool File::close(MainWindow *window)
{
    // Passes on whether the window accepted the close; a null window counts as not closed.
    return window ? window->close() : false;
}

void File::templateDesigner(MainWindow *window)
{
    runTemplateDesigner(window);
}

void File::exit()
{
    // Works on a list taken before the first window closes. Other top-level widgets are skipped,
    // and a window that refuses to close does not stop the loop from asking the next one.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        if (auto *window = qobject_cast<MainWindow *>(widget))
            window->close();
}

} // namespace vestra
