#pragma once

// The "ICC Color Management" dialog: source and destination profiles,
// rendering intent and black point compensation of one output, written into
// the caller's option map and remembered as the soft-proof settings.

#include <QDialog>
#include <QMap>
#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace vestra {

// What the dialog holds when OK is pressed.
struct ColorManagementAnswers
{
    bool management = true;
    QString sourcePath;
    QString destinationPath;
    QString renderingIntent;
    bool blackPointCompensation = true;
};

class ColorManagementDialog : public QDialog
{
    Q_OBJECT

public:
    // Initial values from the options, else from the soft-proof settings.
    ColorManagementDialog(QWidget *parent, const QMap<QString, QVariant> &options);

    ColorManagementAnswers answers() const;

    QCheckBox *managementBox() const { return mManagement; }
    QLineEdit *sourceEdit() const { return mSource; }
    QLineEdit *destinationEdit() const { return mDestination; }
    QPushButton *sourceBrowseButton() const { return mSourceBrowse; }
    QPushButton *destinationBrowseButton() const { return mDestinationBrowse; }
    QComboBox *intentBox() const { return mIntent; }
    QCheckBox *blackPointBox() const { return mBlackPoint; }

private:
    QCheckBox *mManagement = nullptr;
    QLineEdit *mSource = nullptr;
    QLineEdit *mDestination = nullptr;
    QPushButton *mSourceBrowse = nullptr;
    QPushButton *mDestinationBrowse = nullptr;
    QComboBox *mIntent = nullptr;
    QCheckBox *mBlackPoint = nullptr;
};

// The keys every run writes before the dialog opens: management on, the
// engine, "sRGB" and the output colour space from "mode".
void prepareColorManagementOptions(QMap<QString, QVariant> &options);

// Checks and writes the accepted answers. False (after one warning box over
// `parent`) when a profile path is rejected; the source is tested first.
bool applyColorManagementAnswers(QWidget *parent, const ColorManagementAnswers &answers,
                                 QMap<QString, QVariant> &options);

// Runs the dialog for `options`; false when cancelled or a profile is rejected.
bool configureColorManagementOptions(QWidget *parent, QMap<QString, QVariant> &options);

// The rendering intent's name in the interface language ("relative-colorimetric"
// gives "Relative colorimetric"); an id it does not know as it is.
QString renderingIntentText(const QString &intent);

// Fills the box with the supported intents, shown by name, each carrying its
// id as item data, and makes `current` (exact id) the current one, else the
// first.
void fillRenderingIntents(QComboBox *box, const QString &current);

// Characters of a profile path that the path field of a profile row shows.
constexpr int kProfilePathChars = 52;

enum class ProfileRow { Source, Destination };

// A form row for the source or destination ICC profile: the caption ("Source
// ICC"), which names the path field for screen readers, and the field beside
// its browse button (laid out in the form's widget), which screen readers
// hear as what it browses for. The field is at least kProfilePathChars
// characters wide.
void addProfileRow(QFormLayout *form, ProfileRow profile, QLineEdit *edit, QPushButton *browse);

// An ICC profile chooser starting in the home folder; empty when cancelled.
QString selectIccProfile(QWidget *parent, const QString &caption);

} // namespace vestra
