#include "canvas/ColorButton.h"

#include "canvas/CanvasMath.h"
#include "canvas/ColorPaletteDialog.h"
#include "canvas/PlainToolTip.h"

#include <QGuiApplication>
#include <QScreen>

namespace vestra {

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent) {}

ColorButton::~ColorButton()
{
    // The popup has no parent so that it floats; it lives as long as the button.
    delete mDialog;
}

void ColorButton::init(const QString &defaultLabel, const QColor &defaultColor,
                       const QColor &color, bool showUseFieldButton)
{
    mDefaultColor = defaultColor;
    mColorNode = model::ColorNode(color);

    setMinimumSize(85, 34);
    setIconSize(QSize(64, 24));
    setIcon(QIcon(ColorSwatch(64, 24, color)));
    setText(QString());
    setCheckable(true);

    delete mDialog;
    mDialog = new ColorPaletteDialog(defaultLabel, defaultColor, color, showUseFieldButton);

    connect(this, &QPushButton::toggled, this, &ColorButton::onButtonToggled,
            Qt::UniqueConnection);
    connect(mDialog, &ColorPaletteDialog::colorChanged, this,
            &ColorButton::onPaletteDialogChanged);
    connect(mDialog, &QDialog::accepted, this, &ColorButton::onPaletteDialogAccepted);
    connect(mDialog, &QDialog::rejected, this, &ColorButton::onPaletteDialogRejected);
}

void ColorButton::showColorNode(const model::ColorNode &colorNode)
{
    if (colorNode.isField()) {
        setIcon(QIcon());
        setText(QStringLiteral("${%1}").arg(colorNode.key()));
    } else if (colorNode.hasSpotColor()) {
        setIcon(QIcon(ColorSwatch(64, 24, colorNode.color())));
        setText(colorNode.spotColor().name);
        setToolTip(plainToolTip(colorNode.spotColor().name));
    } else {
        setIcon(QIcon(ColorSwatch(64, 24, colorNode.color())));
        setText(QString());
        setToolTip(colorNode.color().name(QColor::HexRgb).toUpper());
    }
}

void ColorButton::setColorNode(model::ColorNode colorNode)
{
    mColorNode = colorNode;
    showColorNode(mColorNode);
    if (mDialog)
        mDialog->setColorNode(mColorNode);
}

void ColorButton::setColor(QColor color)
{
    mColorNode = model::ColorNode(color);
    showColorNode(mColorNode);
}

void ColorButton::setToDefault()
{
    setColor(mDefaultColor);
}

void ColorButton::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    if (mDialog)
        mDialog->setKeys(merge, variables);
}

void ColorButton::onButtonToggled(bool checked)
{
    if (!checked || !mDialog)
        return;
    // Below the button where the palette fits on the screen, else above it.
    mDialog->ensurePolished();
    const QSize size = mDialog->isVisible() ? mDialog->size() : mDialog->sizeHint();
    const QRect anchor(mapToGlobal(QPoint(0, 0)), this->size());
    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = this->screen();
    const QRect place = canvas::popupGeometry(anchor, size, screen->availableGeometry());
    mDialog->setGeometry(place);
    mDialog->show();
}

void ColorButton::onPaletteDialogAccepted()
{
    setChecked(false);
}

void ColorButton::onPaletteDialogRejected()
{
    setChecked(false);
}

void ColorButton::onPaletteDialogChanged(model::ColorNode colorNode, bool)
{
    mColorNode = colorNode;
    showColorNode(mColorNode);
    emit colorChanged();
}

} // namespace vestra
