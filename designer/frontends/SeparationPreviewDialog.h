#pragma once

// Shows the white-ink layer and the spot colour layers of a label document as
// tinted pictures at 144 dpi.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

class QLabel;
class QListWidget;
class QMainWindow;

namespace vestra {
namespace model {
class Model;
struct SpotSeparation;
}

class SeparationPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    struct PreviewLayer
    {
        QString name;
        QString description;
        QColor color;
        QImage mask;
    };

    static constexpr int PreviewDpi = 144;
    static constexpr int MaxPreviewWidth = 920;
    static constexpr int MaxPreviewHeight = 680;

    SeparationPreviewDialog(model::Model *document, QWidget *parent);
    ~SeparationPreviewDialog() override;

    void rebuildLayers();
    void updatePreview();

    static bool imageHasPixels(const QImage &image);
    static QImage composePreviewImage(const QImage &mask, const QColor &color);
    // The layers of a rendered white mask and spot plates, in list order.
    static QList<PreviewLayer> layersFrom(const QImage &whiteMask, const QList<model::SpotSeparation> &separations);

    const QList<PreviewLayer> &layers() const { return mLayers; }
    // Replaces the listed layers (the first one becomes current).
    void setLayers(const QList<PreviewLayer> &layers);

    QListWidget *layerList() const { return mLayerList; }
    QLabel *previewLabel() const { return mPreviewLabel; }
    QLabel *infoLabel() const { return mInfoLabel; }

private:
    model::Model *mModel = nullptr;
    QList<PreviewLayer> mLayers;
    QListWidget *mLayerList = nullptr;
    QLabel *mPreviewLabel = nullptr;
    QLabel *mInfoLabel = nullptr;
};

// Opens the dialog for the window's document, or says there is none.
void toolsSeparationPreview(QWidget *window, model::Model *document);

} // namespace vestra
