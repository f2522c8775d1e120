#pragma once

// What a tool may ask of the designer window it runs over. The main window
// implements it; tools take this, never the main window itself.

#include "services/StatusMessage.h"

class QAction;
class QString;
class QWidget;

namespace orvo::plugins {
struct ImportedAsset;
}

namespace vestra {

namespace model {
class Model;
class Template;
}
class UndoRedoModel;

// The tools one tool may open over the same window.
enum class DesignerTool {
    TemplateAssetLibrary,
    SeparationPreview,
    HotfolderManager,
};

class DesignerContext
{
public:
    virtual ~DesignerContext();

    // The window's document (null when it shows none) and its undo history.
    virtual model::Model *document() const = 0;
    virtual UndoRedoModel *undoModel() const = 0;
    // The window that parents the tool's dialogs and questions.
    virtual QWidget *dialogParent() = 0;
    // Shows `text` on the window's status line for `timeout` ms.
    virtual void showStatus(const QString &text, int timeout = kStatusMessageTimeout) = 0;
    // The window's action registered under `id`, or null.
    virtual QAction *actionById(const QString &id) const = 0;
    // File > Save: saves the document, asking for a name when it has none.
    virtual void saveDocument() = 0;
    // Shows the window's merge page.
    virtual void showMergePage() = 0;
    // Runs another tool over the window.
    virtual void openTool(DesignerTool tool) = 0;
    // Places an imported image centred on the label, shrunk to fit, selected
    // alone.
    virtual void addImportedAsset(const orvo::plugins::ImportedAsset &asset) = 0;
    // A new label for the template: in this window when it shows no document,
    // else in a new window. Null when none was made.
    virtual DesignerContext *newWindowFromTemplate(const model::Template &tmplate) = 0;
};

} // namespace vestra
