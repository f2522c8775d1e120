#pragma once

// The preferences: interface language, units and the canvas grid. Every
// change goes to the settings at once; the only button closes the dialog.

#include "model/Units.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class Ui_PreferencesDialog;

namespace vestra {

// How the spacing box shows lengths in a unit.
struct GridSpacingSpinSettings
{
    int decimals;
    double step;
    double minimum;
    QString suffix;
};
GridSpacingSpinSettings gridSpacingSpinSettings(const model::Units &units);

// The language rows: code and untranslated display name, in display order.
QList<QPair<QString, const char *>> preferencesLanguageRows();

class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);
    ~PreferencesDialog() override;

    Ui_PreferencesDialog *ui() const { return mUi.get(); }

public slots:
    void onLanguageComboChanged();
    void onUnitsRadiosChanged();
    void onGridOriginRadiosChanged();
    void onGridSpacingSpinChanged();
    void onGridSpacingResetButtonClicked();
    void onGridSubdivisionSpinChanged();
    void onGridSubdivisionResetButtonClicked();
    void onSettingsChanged();

private:
    std::unique_ptr<Ui_PreferencesDialog> mUi;
};

} // namespace vestra
