#pragma once

// A button that shows a colour value and drops the colour palette popup.

#include "model/ColorNode.h"

#include <QPushButton>

namespace vestra {
namespace merge {
class Merge;
}
namespace model {
class Variables;
}
class ColorPaletteDialog;

class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent = nullptr);
    ~ColorButton() override;

    void init(const QString &defaultLabel, const QColor &defaultColor, const QColor &color,
              bool showUseFieldButton = false);

    model::ColorNode colorNode() const { return mColorNode; }
    void setColorNode(model::ColorNode colorNode);
    void setColor(QColor color);
    void setToDefault();
    void setKeys(const merge::Merge *merge, const model::Variables &variables);

    ColorPaletteDialog *paletteDialog() const { return mDialog; }
    // The colour as a screen reader reads it: "#RRGGBB", the spot colour's
    // name, "${field}", or the default's caption ("No line") when that is
    // transparent.
    QString colorText() const;

signals:
    void colorChanged();

private slots:
    void onButtonToggled(bool checked);
    void onPaletteDialogAccepted();
    void onPaletteDialogRejected();
    void onPaletteDialogChanged(model::ColorNode colorNode, bool isDefault);

private:
    void showColorNode(const model::ColorNode &colorNode);

    QColor mDefaultColor;
    QString mDefaultLabel;
    model::ColorNode mColorNode;
    ColorPaletteDialog *mDialog = nullptr;
};

} // namespace vestra
