/*
 * Declares the print page widget, which inherits its form and so has each control as a member of
 * its own. The form connects its controls to the slots here by name, so the slots' names and empty
 * parameter lists must match those connects. The view keeps the renderer by value and the model as
 * a plain pointer.
 */
#pragma once

// The print page: a form choosing destination, range or merge copies and
// options, the sheet preview, and the two print buttons.

#include "render/PageRenderer.h"
#include "ui_PrintView.h"

#include <QWidget>

class QLabel;
class QPrinter;

namespace vestra {
namespace model {
class Model;
}

class PrintView : public QWidget, public Ui_PrintView
{
    Q_OBJECT

public:
    explicit PrintView(QWidget *parent = nullptr);
    ~PrintView() override;

    void setModel(model::Model *model);
    // The reference points into this view, so it must not outlive it.
    const model::PageRenderer &renderer() const { return mRenderer; }
    QLabel *productionRouteNotice() const { return mNoticeLabel; }

    bool printerLooksOki(const QString &printerName) const;
    bool projectUsesWhiteInkSettings() const;
    QString defaultPdf() const;

public slots:
    void onModelChanged();
    void onFormChanged();
    void updateView();
    void onAvailablePrintersChanged(const QStringList &printers);
    void onPrintButtonClicked();
    void onSystemDialogButtonClicked();

private:
    void loadDestinations(const QStringList &printers);
    void setDestination(const QString &destination);
    bool selectedDestinationIsPrinter() const;
    void updateProductionRouteNotice();
    bool confirmOfficialDriverFallbackIfNeeded(const QString &printerName);
    bool printAndCheck(QPrinter &printer, const QString &target, const QString &boxTitle);
    bool isMergeMode() const;

    model::PageRenderer mRenderer;
    // Null until a model is set.
    model::Model *mModel = nullptr;
    QLabel *mNoticeLabel = nullptr;
    bool mUpdating = false;
};

} // namespace vestra
