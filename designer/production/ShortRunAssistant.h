#pragma once

// The "Short Run Assistant" dialog: run quantity, data file, white mode and
// destination, a live checklist and buttons into the tools that do the work.

#include <QDialog>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vestra {

namespace model {
class Model;
}

class DesignerContext;

struct ShortRunChoices
{
    int quantity = 500;
    bool labelOpen = false;
    QString dataFile;
    QString whiteMode;
    QString destination;
};

// The checklist's thirteen lines, joined by line feeds.
QString shortRunChecklist(const ShortRunChoices &choices);

// A document counts as an open label when its template has the frame "0".
bool isOpenLabel(const model::Model *document);

// What the assistant asks of its main window.
struct ShortRunServices
{
    std::function<model::Model *()> currentDocument;
    std::function<void()> templateLibrary;
    std::function<void()> showMergePage;
    std::function<void()> separationPreview;
    std::function<void()> hotfolderManager;
};

// The services of a real main window.
ShortRunServices shortRunServices(DesignerContext *context);

class ShortRunAssistantDialog : public QDialog
{
    Q_OBJECT
public:
    ShortRunAssistantDialog(QWidget *parent, ShortRunServices services);

    ShortRunChoices choices() const;

    QSpinBox *quantityBox = nullptr;
    QLineEdit *dataFileEdit = nullptr;
    QComboBox *whiteModeBox = nullptr;
    QComboBox *destinationBox = nullptr;
    QPlainTextEdit *checklist = nullptr;

    QPushButton *button(const QString &objectName) const;

public slots:
    void rebuildChecklist();

private:
    QPushButton *addButton(QHBoxLayout *row, const char *text);
    bool labelOpen() const;
    void browseData();
    void openTemplateLibrary();
    void openMergePreview();
    void openSeparationsPreview();

    ShortRunServices mServices;
    QList<QPushButton *> mButtons;
};

// Tools > Short Run Assistant: asks the permission gate for "production",
// then runs the assistant over `window`.
void toolsShortRunAssistant(DesignerContext *context);

} // namespace vestra
