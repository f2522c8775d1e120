/*
 * Fills a menu with the registered barcode styles and passes a choice up in three steps. The
 * clicked item emits its style, the menu stores it and signals a change, and the button then
 * fetches it from the menu, updates its caption and emits its own signal.
 */
#include "canvas/BarcodeMenu.h"

#include "barcode/Backends.h"

namespace vestra {

BarcodeMenuItem::BarcodeMenuItem(const barcode::Style &bcStyle, QObject *parent)
    : QAction(parent), mBcStyle(bcStyle)
{
    setText(bcStyle.name());
    connect(this, &QAction::triggered, this, &BarcodeMenuItem::onTriggered);
}

void BarcodeMenuItem::onTriggered()
{
    emit activated(mBcStyle);
}

BarcodeMenu::BarcodeMenu()
{
    const QList<barcode::Style> &styles = barcode::Backends::styleList();
    for (const barcode::Style &style : styles) {
        // Styles without a backend go straight into the top menu; the others wait for the submenu
        // of their backend.
        if (!style.backendId().isEmpty())
            continue;
        auto *item = new BarcodeMenuItem(style, this);
        connect(item, &BarcodeMenuItem::activated, this, &BarcodeMenu::onMenuItemActivated);
        addAction(item);
    }
    for (const QString &backendId : barcode::Backends::backendList()) {
        QMenu *subMenu = addMenu(barcode::Backends::backendName(backendId));
        for (const barcode::Style &style : styles) {
            if (style.backendId() != backendId)
                continue;
            auto *item = new BarcodeMenuItem(style, subMenu);
            connect(item, &BarcodeMenuItem::activated, this, &BarcodeMenu::onMenuItemActivated);
            subMenu->addAction(item);
        }
    }
}

void BarcodeMenu::onMenuItemActivated(const barcode::Style &bcStyle)
{
    // Stored before the signal, because the button reads bcStyle() while handling it.
    mBcStyle = bcStyle;
    emit selectionChanged();
}

BarcodeMenuButton::BarcodeMenuButton(QWidget *parent) : QPushButton(parent)
{
    mMenu = new BarcodeMenu();
    setMenu(mMenu);
    mBcStyle = barcode::Backends::defaultStyle();
    setText(mBcStyle.fullName());
    connect(mMenu, &BarcodeMenu::selectionChanged, this,
            &BarcodeMenuButton::onMenuSelectionChanged);
}

BarcodeMenuButton::~BarcodeMenuButton()
{
    // QPushButton::setMenu() does not take ownership and the menu was created without a parent, so
    // it is deleted here.
    delete mMenu;
}

void BarcodeMenuButton::setBcStyle(const barcode::Style &bcStyle)
{
    // Changes the button only; the menu keeps the style last chosen in it.
    mBcStyle = bcStyle;
    setText(mBcStyle.fullName());
}

void BarcodeMenuButton::onMenuSelectionChanged()
{
    mBcStyle = mMenu->bcStyle();
    setText(mBcStyle.fullName());
    emit selectionChanged();
}

} // namespace vestra
