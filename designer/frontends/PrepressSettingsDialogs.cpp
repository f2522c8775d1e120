/*
 * Runs two settings dialogs, one for soft proofing and one for the bleed, margin and safety zones.
 * Both fill their inputs when constructed and write nothing themselves: the calling function reads
 * the answers after OK and stores them in model::Settings, so Cancel changes nothing. Soft proof
 * answers are stored only once both profile paths have passed a check, and then update the view
 * action. Zone lengths go to the settings and also to the document, if there is one.
 */
#include "frontends/PrepressSettingsDialogs.h"

#include "frontends/ColorManagementOptions.h"
#include "frontends/FrontendText.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "render/ColorManagement.h"
#include "services/DesignerContext.h"
#include "services/Prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vestra {

namespace {

// An empty path passes, as it means that no profile is chosen. Any other path must name a valid
// profile; otherwise the user sees a warning with the path and the reason, and the caller gives
// up.
bool checkProfile(QWidget *parent, const QString &label, const QString &path)
{
    if (path.isEmpty())
        return true;
    QString error;
    if (model::ColorManagement::isValidProfile(path, &error))
        return true;
    prompter().warning(parent, FrontendText::tr("Soft Proof ICC"),
                       FrontendText::tr("%1 profile is not valid:\n%2\n\n%3").arg(label, path, error));
    return false;
}

} // namespace

// The inputs start from the stored settings, not from defaults, so pressing OK without edits
// stores the same choices again, apart from blanks trimmed off the paths.
SoftProofDialog::SoftProofDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("softProofDialog"));
    setWindowTitle(FrontendText::tr("Configure Soft Proof"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    mEnabled = new QCheckBox(FrontendText::tr("Enable soft proof preview"), this);
    mEnabled->setChecked(model::Settings::softProofPreviewEnabled());
    form->addRow(mEnabled);

    mSource = new QLineEdit(model::Settings::softProofSourceIccPath(), this);
    mSourceBrowse = new QPushButton(FrontendText::tr("Browse..."), this);
    addProfileRow(form, ProfileRow::Source, mSource, mSourceBrowse);
    mDestination = new QLineEdit(model::Settings::softProofDestinationIccPath(), this);
    mDestinationBrowse = new QPushButton(FrontendText::tr("Browse..."), this);
    addProfileRow(form, ProfileRow::Destination, mDestination, mDestinationBrowse);

    mIntent = new QComboBox(this);
    fillRenderingIntents(mIntent, model::Settings::softProofRenderingIntent());
    form->addRow(FrontendText::tr("Rendering intent"), mIntent);

    mBlackPoint = new QCheckBox(FrontendText::tr("Black point compensation"), this);
    mBlackPoint->setChecked(model::Settings::softProofBlackPointCompensation());
    form->addRow(mBlackPoint);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(mSourceBrowse, &QPushButton::clicked, this, [this, parent] {
        const QString path = selectIccProfile(parent, FrontendText::tr("Select Source ICC Profile"));
        // The picker gives an empty path when nothing was chosen; the text already in the field
        // then stays.
        if (!path.isEmpty())
            mSource->setText(path);
    });
    connect(mDestinationBrowse, &QPushButton::clicked, this, [this, parent] {
        const QString path = selectIccProfile(parent, FrontendText::tr("Select Destination ICC Profile"));
        if (!path.isEmpty())
            mDestination->setText(path);
    });
}

SoftProofAnswers SoftProofDialog::answers() const
{
    SoftProofAnswers answers;
    answers.enabled = mEnabled->isChecked();
    // Trimming makes a field holding only blanks count as empty, which checkProfile() accepts, and
    // removes stray blanks from a pasted path.
    answers.sourcePath = mSource->text().trimmed();
    answers.destinationPath = mDestination->text().trimmed();
    // Takes the item's data and not its visible text, so a translated label does not end up in the
    // settings. With no current item this is an empty text.
    answers.renderingIntent = mIntent->currentData().toString();
    answers.blackPointCompensation = mBlackPoint->isChecked();
    return answers;
}

// Both profiles are checked before the first setter runs, so a wrong destination does not leave a
// new source behind. The check applies even when the preview is switched off. False means that a
// warning was shown and no setting was changed.
bool applySoftProofAnswers(QWidget *parent, const SoftProofAnswers &answers)
{
    if (!checkProfile(parent, FrontendText::tr("Source ICC"), answers.sourcePath))
        return false;
    if (!checkProfile(parent, FrontendText::tr("Destination ICC"), answers.destinationPath))
        return false;
    model::Settings::setSoftProofSourceIccPath(answers.sourcePath);
    model::Settings::setSoftProofDestinationIccPath(answers.destinationPath);
    model::Settings::setSoftProofRenderingIntent(answers.renderingIntent);
    model::Settings::setSoftProofBlackPointCompensation(answers.blackPointCompensation);
    model::Settings::setSoftProofPreviewEnabled(answers.enabled);
    return true;
}

// On a rejected profile the dialog is already closed and is not shown again; the edits are dropped
// and the stored settings remain.
void configureSoftProof(DesignerContext *context)
{
    QWidget *window = context->dialogParent();
    SoftProofDialog dialog(window);
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return;
    const SoftProofAnswers answers = dialog.answers();
    if (!applySoftProofAnswers(window, answers))
        return;
    // Comes after the settings are stored, so a slot connected to the action's toggled signal
    // reads the new values. The action may be absent, in which case only the settings change.
    if (QAction *action = context->actionById(QStringLiteral("viewSoftProofPreview")))
        action->setChecked(answers.enabled);
}

// Turns a length into spin box values in the given units; for units with the id "mm" the suffix is
// " mm". The minimum and maximum are not set here and keep the defaults of ZoneInput.
ZoneInput zoneInput(model::Distance length, const model::Units &units)
{
    ZoneInput input;
    input.value = length.inUnits(units);
    input.decimals = units.resolutionDigits();
    input.step = units.resolution();
    input.suffix = QLatin1Char(' ') + units.toIdString();
    return input;
}

PrepressZonesDialog::PrepressZonesDialog(QWidget *parent, const model::Units &units, model::Distance bleed,
                                         model::Distance margin, model::Distance safety)
    : QDialog(parent), mUnits(units)
{
    setObjectName(QStringLiteral("prepressZonesDialog"));
    setWindowTitle(FrontendText::tr("Configure Prepress Zones"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The order bleed, margin, safety is the row order that length() is indexed by, so labels,
    // lengths and the calls in configurePrepressZones() must change together.
    const model::Distance lengths[3] = {bleed, margin, safety};
    const QString labels[3] = {FrontendText::tr("Bleed"), FrontendText::tr("Margin"), FrontendText::tr("Safety zone")};
    for (int row = 0; row < 3; ++row) {
        const ZoneInput input = zoneInput(lengths[row], units);
        auto *box = new QDoubleSpinBox(this);
        box->setRange(input.minimum, input.maximum);
        box->setDecimals(input.decimals);
        box->setSingleStep(input.step);
        box->setSuffix(input.suffix);
        // Set after range and decimals, because QDoubleSpinBox clamps and rounds at once: with its
        // built-in upper limit of 99.99, a value of 150 set first would turn into 99.99.
        box->setValue(input.value);
        form->addRow(labels[row], box);
        mInputs[row] = box;
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// row must be 0, 1 or 2; it is not checked. The box holds the value rounded to its decimals, so an
// untouched 3.175 comes back as 3.2 if the units show one decimal. The number is read in the units
// the dialog was built with.
model::Distance PrepressZonesDialog::length(int row) const
{
    return model::Distance(mInputs[row]->value(), mUnits);
}

// A document's own zones take precedence as starting values; without a document the stored
// settings are shown. Returns false only when the dialog was not accepted.
bool configurePrepressZones(QWidget *window, model::Model *document)
{
    const model::Units units = model::Settings::units();
    PrepressZonesDialog dialog(window, units,
                               document ? document->prepressBleed() : model::Settings::prepressBleed(),
                               document ? document->prepressMargin() : model::Settings::prepressMargin(),
                               document ? document->prepressSafety() : model::Settings::prepressSafety());
    if (prompter().exec(&dialog) != QDialog::Accepted)
        return false;
    const model::Distance bleed = dialog.length(0);
    const model::Distance margin = dialog.length(1);
    const model::Distance safety = dialog.length(2);
    // The settings are written even when a document is given, so the last accepted zones are also
    // what the dialog offers when it is next opened without a document.
    model::Settings::setPrepressBleed(bleed);
    model::Settings::setPrepressMargin(margin);
    model::Settings::setPrepressSafety(safety);
    if (document)
        document->setPrepressZones(bleed, margin, safety);
    return true;
}

} // namespace vestra
