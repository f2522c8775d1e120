#pragma once

// The barcode style picker: a button showing the current style with a menu of
// every registered style, grouped by backend.

#include "barcode/Style.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace vestra {

class BarcodeMenuItem : public QAction
{
    Q_OBJECT

public:
    BarcodeMenuItem(const barcode::Style &bcStyle, QObject *parent = nullptr);
    barcode::Style bcStyle() const { return mBcStyle; }

signals:
    void activated(const barcode::Style &bcStyle);

private slots:
    void onTriggered();

private:
    barcode::Style mBcStyle;
};

class BarcodeMenu : public QMenu
{
    Q_OBJECT

public:
    BarcodeMenu();
    barcode::Style bcStyle() const { return mBcStyle; }

signals:
    void selectionChanged();

private slots:
    void onMenuItemActivated(const barcode::Style &bcStyle);

private:
    barcode::Style mBcStyle;
};

class BarcodeMenuButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BarcodeMenuButton(QWidget *parent = nullptr);
    ~BarcodeMenuButton() override;

    barcode::Style bcStyle() const { return mBcStyle; }
    // Shows the style; emits nothing.
    void setBcStyle(const barcode::Style &bcStyle);

signals:
    void selectionChanged();

private slots:
    void onMenuSelectionChanged();

private:
    BarcodeMenu *mMenu;
    barcode::Style mBcStyle;
};

} // namespace vestra
