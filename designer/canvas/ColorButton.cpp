/*
 * Shows a colour, spot colour or field on a push button and lets the user change it through a
 * palette popup that the button owns. init must run before the button can open anything, since it
 * creates the popup. Checking the button places and shows the popup; a choice there comes back
 * through onPaletteDialogChanged, and closing the popup unchecks the button. mColorNode holds the
 * current value, and both the face and the screen reader text are derived from it. colorChanged is
 * emitted for choices made in the popup, not for values set by code.
 */
#include "canvas/ColorButton.h"

#include "canvas/CanvasMath.h"
#include "canvas/ColorPaletteDialog.h"
#include "canvas/PlainToolTip.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

namespace vestra {

namespace {

// A colour button is a push button that opens the palette, named by its
// caption, with the colour it shows as its value; being checkable while the
// palette is open does not make it a check box.
class ColorButtonAccessible : public QAccessibleWidget
{
public:
    explicit ColorButtonAccessible(ColorButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    ColorButton *button() const { return static_cast<ColorButton *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Value:
            return button()->colorText();
        case QAccessible::Description:
            // The tooltip only repeats the value.
            return widget()->accessibleDescription();
        // A name set on the widget wins; the visible caption is the fallback. On a plain colour
        // that caption is empty, because the face shows just a swatch.
        case QAccessible::Name:
            if (const QString own = QAccessibleWidget::text(t); !own.isEmpty())
                return own;
            return button()->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        // The press action goes first, and only while the button is enabled; doAction makes the
        // same check, so a disabled button neither offers nor performs it.
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *colorButtonAccessible(const QString &className, QObject *object)
{
    // Qt asks a factory about class names up the object's inheritance chain. Returning null for
    // the others leaves them to Qt's own interfaces.
    if (className == QLatin1String("vestra::ColorButton"))
        if (auto *button = qobject_cast<ColorButton *>(object))
            return new ColorButtonAccessible(button);
    return nullptr;
}

} // namespace

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent)
{
    // A function-local static runs its initialiser once, so the factory is registered with the
    // first button and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(colorButtonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QString ColorButton::colorText() const
{
    // The field test comes first, in the same order as in showColorNode, so that the spoken value
    // and the face agree.
    if (mColorNode.isField())
        return QStringLiteral("${%1}").arg(mColorNode.key());
    if (mColorNode.hasSpotColor())
        return mColorNode.spotColor().name;
    // A transparent default reads as what it means ("No line").
    if (mColorNode.color().alpha() == 0 && mDefaultColor.alpha() == 0 && !mDefaultLabel.isEmpty())
        return mDefaultLabel;
    return mColorNode.color().name(QColor::HexRgb).toUpper();
}

ColorButton::~ColorButton()
{
    // The popup has no parent so that it floats; it lives as long as the button.
    delete mDialog;
}

void ColorButton::init(const QString &defaultLabel, const QColor &defaultColor,
                       const QColor &color, bool showUseFieldButton)
{
    mDefaultColor = defaultColor;
    mDefaultLabel = defaultLabel;
    mColorNode = model::ColorNode(color);

    setMinimumSize(85, 34);
    setIconSize(QSize(64, 24));
    setIcon(QIcon(ColorSwatch(64, 24, color)));
    setText(QString());
    setCheckable(true);

    // Allows init to be called again: deleting the old popup also drops its connections, and the
    // new one is connected below.
    delete mDialog;
    mDialog = new ColorPaletteDialog(defaultLabel, defaultColor, color, showUseFieldButton);

    // Sender and receiver are both this button, so this connection outlives the popup.
    // UniqueConnection keeps a second init from opening the palette twice per click.
    connect(this, &QPushButton::toggled, this, &ColorButton::onButtonToggled,
            Qt::UniqueConnection);
    connect(mDialog, &ColorPaletteDialog::colorChanged, this,
            &ColorButton::onPaletteDialogChanged);
    connect(mDialog, &QDialog::accepted, this, &ColorButton::onPaletteDialogAccepted);
    connect(mDialog, &QDialog::rejected, this, &ColorButton::onPaletteDialogRejected);
}

void ColorButton::showColorNode(const model::ColorNode &colorNode)
{
    // The guard fires on leaving the function, after whichever branch ran. It reads mColorNode
    // through colorText, so callers must store the new node before calling here.
    const auto announce = qScopeGuard([this] {
        QAccessibleValueChangeEvent event(this, colorText());
        QAccessible::updateAccessibility(&event);
    });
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
    // The popup compares later picks with its own node, so it has to know the value set here.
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
    // Unchecking also arrives here when the popup closes, and needs no work.
    if (!checked || !mDialog)
        return;
    // Below the button where the palette fits on the screen, else above it.
    mDialog->ensurePolished();
    // A hidden popup may not have been laid out yet, so its size hint is used. That hint depends
    // on the style, hence the polish before it.
    const QSize size = mDialog->isVisible() ? mDialog->size() : mDialog->sizeHint();
    const QRect anchor(mapToGlobal(QPoint(0, 0)), this->size());
    // screenAt returns null when the button's centre lies on no screen; the widget's own screen
    // then serves.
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
    // Stored before the signal, so that a listener calling colorNode() gets the new value.
    mColorNode = colorNode;
    showColorNode(mColorNode);
    emit colorChanged();
}

} // namespace vestra
