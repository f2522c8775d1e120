#pragma once

// The colour palette popup of a ColorButton: standard colours, recent
// colours, a default choice, a custom colour, a spot colour and optionally a
// substitution field.

#include "model/ColorNode.h"

#include <QDialog>
#include <QPixmap>
#include <QWidget>

namespace vestra {
namespace merge {
class Merge;
}
namespace model {
class Variables;
}
class ColorHistory;
class FieldButton;

// A small framed pixmap of one colour.
class ColorSwatch : public QPixmap
{
public:
    ColorSwatch(int w, int h, const QColor &color);
};

// One clickable colour cell.
class ColorPaletteItem : public QWidget
{
    Q_OBJECT

public:
    ColorPaletteItem(int id, const QColor &color, const QString &tip, QWidget *parent = nullptr);
    void setColor(int id, const QColor &color, const QString &tip);
    int id() const { return mId; }
    QColor color() const { return mColor; }

signals:
    void activated(int id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int mId;
    QColor mColor;
    QString mTip;
    bool mHover = false;
};

// The spot colour node built from a trimmed name, an alternate colour and a
// tint: library "Pantone" for names starting with "PANTONE" (any case), else
// "User"; overprint on.
model::ColorNode spotColorNode(const QString &name, const QColor &alternate, double tint);

class ColorPaletteDialog : public QDialog
{
    Q_OBJECT

public:
    ColorPaletteDialog(const QString &defaultLabel, const QColor &defaultColor,
                       const QColor &color, bool showUseFieldButton, QWidget *parent = nullptr);

    void setColorNode(const model::ColorNode &colorNode);
    model::ColorNode colorNode() const { return mColorNode; }
    void setKeys(const merge::Merge *merge, const model::Variables &variables);

    struct Entry
    {
        const char *colorText;
        const char *name;
    };
    static constexpr int PALETTE_COLS = 9;
    static constexpr int PALETTE_ROWS = 4;
    static const Entry mColorTable[PALETTE_COLS * PALETTE_ROWS];

signals:
    void colorChanged(model::ColorNode colorNode, bool isDefault);

public slots:
    void onPaletteItemActivated(int id);
    void onHistoryItemActivated(int id);
    void onDefaultButtonClicked();
    void onCustomColorButtonClicked();
    void onSpotColorButtonClicked();
    void onKeySelected(QString key);
    void onColorHistoryChanged();

public:
    void loadCustomColorHistory();

private:
    void emitAndClose(bool isDefault);

    QColor mDefaultColor;
    model::ColorNode mColorNode;
    ColorHistory *mColorHistory;
    ColorPaletteItem *mHistoryItems[PALETTE_COLS] = {};
    FieldButton *mFieldButton = nullptr;
};

} // namespace vestra
