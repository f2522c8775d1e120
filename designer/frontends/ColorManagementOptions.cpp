/*
 * Lets the user choose the ICC settings of one export and merges them into the caller's option
 * map. configureColorManagementOptions drives the path: defaults go into the map, the dialog takes
 * its starting values from that map or from the soft-proof settings, and the answers are checked
 * before they are written. Answers accepted with management on are also saved as soft-proof
 * settings, so the next dialog starts from them. The intent list, the profile rows and the file
 * chooser are free functions that work on widgets passed in, without needing the dialog.
 */
#include "frontends/ColorManagementOptions.h"

#include "frontends/FrontendText.h"
#include "model/Settings.h"
#include "render/ColorManagement.h"
#include "services/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vestra {

namespace {

// The dialog constructor reads these keys and applyColorManagementAnswers writes them, so a map
// that has been through one run opens the next dialog with its own values.
const QString SourceKey = QStringLiteral("sourceIccPath");
const QString DestinationKey = QStringLiteral("destinationIccPath");
const QString IntentKey = QStringLiteral("renderingIntent");
const QString BlackPointKey = QStringLiteral("blackPointCompensation");

QString dialogTitle()
{
    return FrontendText::tr("ICC Color Management");
}

// An empty path is accepted because a profile is optional on both rows. Otherwise the validator's
// reason goes into one warning box, and the caller has to stop.
bool profileAccepted(QWidget *parent, const QString &path, const QString &label)
{
    if (path.isEmpty())
        return true;
    QString reason;
    if (model::ColorManagement::isValidProfile(path, &reason))
        return true;
    // Both arguments go into one arg call, so a percent sign followed by a digit inside the reason
    // is not taken for a placeholder.
    prompter().warning(parent, dialogTitle(), FrontendText::tr("%1 profile is not valid:\n%2").arg(label, reason));
    return false;
}

} // namespace

ColorManagementDialog::ColorManagementDialog(QWidget *parent, const QMap<QString, QVariant> &options)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ColorManagementDialog"));
    setWindowTitle(dialogTitle());

    // The widgets are created without a parent. Adding the form to the dialog's own layout below
    // reparents them, and from then on the dialog deletes them.
    mManagement = new QCheckBox(FrontendText::tr("Use ICC color management for this output"));
    // The box starts ticked whatever the options hold. That matches the enabled fields, so the
    // toggled handler needs no first call.
    mManagement->setChecked(true);
    // The presence of a key decides, not its value: an option holding an empty path shows an empty
    // field even when the soft-proof settings remember a profile. The other fields follow the same
    // rule.
    mSource = new QLineEdit(options.contains(SourceKey) ? options.value(SourceKey).toString()
                                                        : model::Settings::softProofSourceIccPath());
    mDestination = new QLineEdit(options.contains(DestinationKey)
                                     ? options.value(DestinationKey).toString()
                                     : model::Settings::softProofDestinationIccPath());
    mSourceBrowse = new QPushButton(FrontendText::tr("Browse..."));
    mDestinationBrowse = new QPushButton(FrontendText::tr("Browse..."));
    mIntent = new QComboBox;
    fillRenderingIntents(mIntent, options.contains(IntentKey) ? options.value(IntentKey).toString()
                                                              : model::Settings::softProofRenderingIntent());
    mBlackPoint = new QCheckBox(FrontendText::tr("Black point compensation"));
    mBlackPoint->setChecked(options.contains(BlackPointKey) ? options.value(BlackPointKey).toBool()
                                                            : model::Settings::softProofBlackPointCompensation());

    mManagement->setObjectName(QStringLiteral("managementCheck"));
    mSource->setObjectName(QStringLiteral("sourceIccEdit"));
    mDestination->setObjectName(QStringLiteral("destinationIccEdit"));
    mSourceBrowse->setObjectName(QStringLiteral("sourceIccBrowseButton"));
    mDestinationBrowse->setObjectName(QStringLiteral("destinationIccBrowseButton"));
    mIntent->setObjectName(QStringLiteral("renderingIntentCombo"));
    mBlackPoint->setObjectName(QStringLiteral("blackPointCheck"));

    auto *form = new QFormLayout;
    form->addRow(mManagement);
    addProfileRow(form, ProfileRow::Source, mSource, mSourceBrowse);
    addProfileRow(form, ProfileRow::Destination, mDestination, mDestinationBrowse);
    form->addRow(FrontendText::tr("Rendering intent"), mIntent);
    form->addRow(mBlackPoint);

    auto *note = new QLabel(FrontendText::tr("These settings are reused by PDF OutputIntent, TIFF/PNG exports, canvas "
                                       "soft-proof and bitmap printer-language exports when a destination ICC "
                                       "profile is selected."));
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Unticking only greys the fields out. Their contents stay, answers() still reads them, and
    // ticking again brings them back unchanged. The list type is spelled out because the pointers
    // have different classes and no common type could be deduced.
    connect(mManagement, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *widget : std::initializer_list<QWidget *>{mSource, mSourceBrowse, mDestination,
                                                                mDestinationBrowse, mIntent, mBlackPoint})
            widget->setEnabled(on);
    });
    // A cancelled chooser returns an empty path, which must not wipe what is already in the field.
    connect(mSourceBrowse, &QPushButton::clicked, this, [this, parent] {
        const QString path = selectIccProfile(parent, FrontendText::tr("Select source ICC profile (optional)"));
        if (!path.isEmpty())
            mSource->setText(path);
    });
    connect(mDestinationBrowse, &QPushButton::clicked, this, [this, parent] {
        const QString path = selectIccProfile(parent, FrontendText::tr("Select destination CMYK ICC profile"));
        if (!path.isEmpty())
            mDestination->setText(path);
    });
}

// Reads the widgets as they stand, so the dialog object must still exist, though it may already be
// closed. The paths are returned as typed; applyColorManagementAnswers trims them. The intent is
// the id kept as item data, not the translated name on screen.
ColorManagementAnswers ColorManagementDialog::answers() const
{
    ColorManagementAnswers answers;
    answers.management = mManagement->isChecked();
    answers.sourcePath = mSource->text();
    answers.destinationPath = mDestination->text();
    answers.renderingIntent = mIntent->currentData().toString();
    answers.blackPointCompensation = mBlackPoint->isChecked();
    return answers;
}

QString renderingIntentText(const QString &intent)
{
    // The table holds untranslated texts that are only marked for extraction. frontendTr looks
    // each one up on every call, so the table can be static without fixing the language at first
    // use.
    static const struct
    {
        const char *id;
        const char *text;
    } names[] = {
        {"relative-colorimetric", QT_TRANSLATE_NOOP("vestra::MainWindow", "Relative colorimetric")},
        {"perceptual", QT_TRANSLATE_NOOP("vestra::MainWindow", "Perceptual")},
        {"saturation", QT_TRANSLATE_NOOP("vestra::MainWindow", "Saturation")},
        {"absolute-colorimetric", QT_TRANSLATE_NOOP("vestra::MainWindow", "Absolute colorimetric")},
    };
    for (const auto &name : names)
        if (intent == QLatin1String(name.id))
            return frontendTr(name.text);
    return intent;
}

void fillRenderingIntents(QComboBox *box, const QString &current)
{
    box->clear();
    for (const QString &intent : model::ColorManagement::supportedRenderingIntents())
        box->addItem(renderingIntentText(intent), intent);
    // findData gives -1 for an unknown id, and qMax turns that into 0, the first intent. In an
    // empty box index 0 does not exist, so nothing becomes current and answers() returns an empty
    // intent.
    box->setCurrentIndex(qMax(0, box->findData(current, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

// insert replaces existing values, so a map left with management off by an earlier run starts with
// it on again.
void prepareColorManagementOptions(QMap<QString, QVariant> &options)
{
    options.insert(QStringLiteral("colorManagement"), true);
    options.insert(QStringLiteral("engine"), model::ColorManagement::engineName());
    options.insert(QStringLiteral("engineAvailable"), model::ColorManagement::isAvailable());
    options.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("sRGB"));
    // With "mode" set to "ICC_PREVIEW_RASTER", as the raster export does, that text becomes the
    // output colour space; without a mode it is "CMYK+W". A destination profile later replaces
    // either with "ICC-CMYK".
    options.insert(QStringLiteral("outputColorSpace"), options.contains(QStringLiteral("mode"))
                                                           ? options.value(QStringLiteral("mode"))
                                                           : QVariant(QStringLiteral("CMYK+W")));
}

bool applyColorManagementAnswers(QWidget *parent, const ColorManagementAnswers &answers,
                                 QMap<QString, QVariant> &options)
{
    if (!answers.management) {
        // Switched off: say so, so that no later reader takes management as on.
        options.insert(QStringLiteral("colorManagement"), false);
        // The profile path keys are left as the caller passed them, and the soft-proof settings
        // are not touched, so one export without management does not change what the next dialog
        // offers.
        options.insert(IntentKey, answers.renderingIntent);
        options.insert(BlackPointKey, answers.blackPointCompensation);
        return true;
    }
    // Trimming comes before the checks, so a field holding only blanks counts as no profile and
    // not as an invalid one.
    const QString source = answers.sourcePath.trimmed();
    const QString destination = answers.destinationPath.trimmed();
    // Both profiles are checked before anything is written. A rejected destination therefore
    // leaves no trace of an accepted source in the map or in the settings.
    if (!profileAccepted(parent, source, FrontendText::tr("Source ICC")))
        return false;
    if (!profileAccepted(parent, destination, FrontendText::tr("Destination ICC")))
        return false;
    // Without a source profile the "sRGB" written by prepareColorManagementOptions stays in force.
    if (!source.isEmpty()) {
        options.insert(SourceKey, source);
        options.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
    }
    if (!destination.isEmpty()) {
        options.insert(DestinationKey, destination);
        options.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
    }
    options.insert(IntentKey, answers.renderingIntent);
    options.insert(BlackPointKey, answers.blackPointCompensation);
    // Empty paths are saved as well, so clearing a field also clears the remembered profile.
    model::Settings::setSoftProofSourceIccPath(source);
    model::Settings::setSoftProofDestinationIccPath(destination);
    model::Settings::setSoftProofRenderingIntent(answers.renderingIntent);
    model::Settings::setSoftProofBlackPointCompensation(answers.blackPointCompensation);
    return true;
}

bool configureColorManagementOptions(QWidget *parent, QMap<QString, QVariant> &options)
{
    // This must run before the dialog is built and before the answers are applied, since the
    // answers override some of these defaults. After a cancel the map still holds them, so the
    // caller should give up the map when the result is false.
    prepareColorManagementOptions(options);
    ColorManagementDialog dialog(parent, options);
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return false;
    return applyColorManagementAnswers(parent, dialog.answers(), options);
}

void addProfileRow(QFormLayout *form, ProfileRow profile, QLineEdit *edit, QPushButton *browse)
{
    const bool source = profile == ProfileRow::Source;
    const QString caption = source ? FrontendText::tr("Source ICC") : FrontendText::tr("Destination ICC");
    // Two buttons read "Browse...": each is named for what it browses for.
    browse->setAccessibleName(source ? FrontendText::tr("Browse for the source ICC profile")
                                     : FrontendText::tr("Browse for the destination ICC profile"));
    // A layout, not a widget: the toolkit names a field by a caption beside
    // it in the same widget only.
    auto *row = new QHBoxLayout;
    // Wide enough for a profile path such as
    // "/usr/share/color/icc/ghostscript/default_cmyk.icc" to show whole.
    const QFontMetrics metrics = edit->fontMetrics();
    // The width is 52 characters of "x" plus four average characters to spare for the field's
    // frame and margins. If both measure 7 pixels, that is 364 + 28 = 392 pixels. The example path
    // has 49 characters.
    edit->setMinimumWidth(metrics.horizontalAdvance(QString(kProfilePathChars, QLatin1Char('x')))
                          + 4 * metrics.averageCharWidth());
    // The stretch of 1 gives all spare width to the path field, while the button keeps its natural
    // size.
    row->addWidget(edit, 1);
    row->addWidget(browse);
    auto *label = new QLabel(caption);
    // QFormLayout does not set a buddy when the field is a layout, so the link from caption to
    // path field is made by hand.
    label->setBuddy(edit);
    form->addRow(label, row);
}

QString selectIccProfile(QWidget *parent, const QString &caption)
{
    // The filter only narrows the view, and "All files" lets any file through. Whether the choice
    // is a usable profile is decided when the answers are applied.
    return prompter().openFileName(parent, caption, QDir::homePath(),
                                   FrontendText::tr("ICC profiles (*.icc *.icm);;All files (*)"), nullptr);
}

} // namespace vestra
