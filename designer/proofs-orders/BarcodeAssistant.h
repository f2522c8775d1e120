#pragma once

// The Barcode Assistant: composes one barcode object from a business preset or
// a symbology, checks the data live with a preview, and inserts it centred on
// the label as one undo step.

#include "barcode/Style.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vestra {

class BarcodeMenuButton;
class DesignerContext;
class UndoRedoModel;
namespace model {
class Model;
}

struct BarcodePreset
{
    QString name;
    QString backendId;
    QString styleId;
    QString sampleData;
    bool showText = false;
    bool checksum = false;
    bool quietZone = true;
    double widthMm = 38;
    double heightMm = 18;
    QString description;
};

// The five presets, "Custom" first.
QList<BarcodePreset> barcodePresets();

// What the live check shows for a style, data and options.
struct BarcodeCheck
{
    QString status;
    QString styleSheet;
    bool setsToolTip = false; // only the two valid states set the tooltip
    QString toolTip;
    bool insertEnabled = false;
    QImage preview; // null unless the check passed
};

inline constexpr int kBarcodePreviewWidth = 520;
inline constexpr int kBarcodePreviewHeight = 220;

// The live check. EAN-13 and UPC-A values are checked as the encoder draws
// them: the typed digits completed with their check digit.
BarcodeCheck checkBarcode(const barcode::Style &style, const QString &dataText, bool showText,
                          bool checksum, bool quietZone, double widthMm, double heightMm);

// A tooltip that shows the text as typed, never as markup.
QString plainToolTip(const QString &text);

class BarcodeAssistantDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BarcodeAssistantDialog(QWidget *parent = nullptr);

    // The symbology button's style.
    barcode::Style currentStyle() const;
    QString data() const;
    bool showText() const;
    bool checksum() const;
    bool quietZone() const;
    double widthMm() const;
    double heightMm() const;

    void refreshStyle();
    void applyPreset(int index);
    void runLiveCheck();

private:
    QList<BarcodePreset> mPresets;
    barcode::Style mStyle;
    QComboBox *mPreset;
    BarcodeMenuButton *mSymbology;
    QPlainTextEdit *mData;
    QCheckBox *mShowText;
    QCheckBox *mChecksum;
    QCheckBox *mQuietZone;
    QDoubleSpinBox *mWidth;
    QDoubleSpinBox *mHeight;
    QLabel *mDescription;
    QLabel *mStatus;
    QLabel *mPreview;
    QPushButton *mInsert;
};

// Adds the dialog's barcode to the document, centred, as one undo step.
void insertAssistantBarcode(model::Model *document, UndoRedoModel *undo,
                            const BarcodeAssistantDialog &dialog);

// The main window command.
void toolsBarcodeAssistant(DesignerContext *context);

} // namespace vestra
