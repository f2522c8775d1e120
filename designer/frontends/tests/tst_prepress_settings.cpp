// The soft-proof and prepress-zone dialogs, driven through the main window's
// View commands with scripted answers.

#include "frontends/PrepressSettingsDialogs.h"
#include "frontends/tests/FrontendTestUtil.h"
#include "model/Settings.h"
#include "render/ColorManagement.h"
#include "shell/MainWindow.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

using namespace vestra;
using namespace vestra::test;

namespace {

// A main window that by default holds a sheet document, marked unmodified once its template is
// set, so a later isModified() reflects what the command under test did. Passing false leaves the
// window without a model.
struct Window
{
    explicit Window(bool withDocument = true)
    {
        if (withDocument) {
            auto *document = new model::Model;
            document->setTmplate(sheetTemplate());
            document->clearModified();
            window.setModel(document);
        }
    }
    MainWindow window;
};

// Settings are static and outlive each test, so they are put back to known values. The zone
// defaults of 2, 3 and 2 mm are the starting point for the texts and stored values that the tests
// below expect.
void resetSettings()
{
    model::Settings::setSoftProofPreviewEnabled(false);
    model::Settings::setSoftProofSourceIccPath(QString());
    model::Settings::setSoftProofDestinationIccPath(QString());
    model::Settings::setSoftProofRenderingIntent(QStringLiteral("relative-colorimetric"));
    model::Settings::setSoftProofBlackPointCompensation(true);
    model::Settings::setUnits(model::Units::mm());
    model::Settings::setPrepressBleed(model::Distance::mm(2));
    model::Settings::setPrepressMargin(model::Distance::mm(3));
    model::Settings::setPrepressSafety(model::Distance::mm(2));
}

} // namespace

class TestPrepressSettings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, but not between the blocks
    // inside one function. Settings changed in one block therefore carry over into the next.
    void init() { resetSettings(); }

    void zoneInputs_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("shown");
        // The three rows show the same stored distances, bleed, margin and safety, in different
        // units. For 2 mm, 2 / 25.4 gives 0.0787, shown as 0.079 in, and 2 * 72 / 25.4 gives
        // 5.669, shown as 5.67 pt.
        QTest::newRow("mm") << "mm" << QStringList{"2.00 mm", "3.00 mm", "2.00 mm"};
        QTest::newRow("in") << "in" << QStringList{"0.079 in", "0.118 in", "0.079 in"};
        QTest::newRow("pt") << "pt" << QStringList{"5.67 pt", "8.50 pt", "5.67 pt"};
    }
    void zoneInputs()
    {
        QFETCH(QString, unit);
        QFETCH(QStringList, shown);
        model::Settings::setUnits(model::Units(unit));
        Window w;
        RecordingPrompter prompter;
        // Findings inside the dialog answer are gathered in this flag because QVERIFY returns
        // without a value, which a lambda returning int does not allow. It also stays false if the
        // dialog is never opened.
        bool ran = false;
        prompter.answerDialog([&](QDialog *d) {
            auto *dialog = qobject_cast<PrepressZonesDialog *>(d);
            ran = dialog != nullptr;
            QDoubleSpinBox *boxes[] = {dialog->bleedInput(), dialog->marginInput(), dialog->safetyInput()};
            for (int i = 0; i < 3; ++i) {
                if (boxes[i]->text() != shown[i] || boxes[i]->minimum() != 0 || boxes[i]->maximum() != 50)
                    ran = false;
            }
            // Values outside the range are pulled to its ends, 80 to 50 and -3 to 0. The limits
            // are plain numbers in the shown unit, since each row expects the same 0 and 50.
            boxes[0]->setValue(80);
            boxes[1]->setValue(-3);
            if (boxes[0]->value() != 50 || boxes[1]->value() != 0)
                ran = false;
            return int(QDialog::Rejected);
        });
        w.window.viewConfigurePrepressZones();
        QVERIFY(ran);
        QCOMPARE(prompter.calls.last().text, QStringLiteral("Configure Prepress Zones"));
        // The boxes held 50 and 0 when the dialog was rejected, so finding the old 2 mm here shows
        // that typed values are not stored before acceptance.
        QCOMPARE(model::Settings::prepressBleed().mm(), 2.0);
        QVERIFY(!w.window.model()->isModified());
    }

    // The blocks build on one another: the last one expects the margin that the inch block stored,
    // so their order matters.
    void zonesAccepted()
    {
        {
            // Unchanged values leave the document as it was.
            Window w;
            QVERIFY(!w.window.model()->isModified());
            RecordingPrompter prompter;
            prompter.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
            w.window.viewConfigurePrepressZones();
            QVERIFY(!w.window.model()->isModified());
        }
        {
            // Inches store what was shown, rounded to three decimals.
            model::Settings::setUnits(model::Units::in());
            Window w;
            RecordingPrompter prompter;
            prompter.answerDialog([](QDialog *d) {
                qobject_cast<PrepressZonesDialog *>(d)->marginInput()->setValue(0.5);
                return int(QDialog::Accepted);
            });
            w.window.viewConfigurePrepressZones();
            QVERIFY(w.window.model()->isModified());
            // The bleed was not edited, yet accepting stores the displayed number: 0.079 * 72 is
            // 5.688 pt, while the original 2 mm is about 5.669 pt. That difference is far beyond
            // the tolerance QCOMPARE allows for doubles.
            QCOMPARE(w.window.model()->prepressBleed().pt(), 0.079 * 72);
            QCOMPARE(w.window.model()->prepressMargin().pt(), 0.5 * 72);
            QCOMPARE(model::Settings::prepressBleed().pt(), 0.079 * 72);
            QCOMPARE(model::Settings::prepressMargin().pt(), 0.5 * 72);
        }
        {
            // Without a document only the defaults change.
            model::Settings::setUnits(model::Units::mm());
            Window w(false);
            RecordingPrompter prompter;
            prompter.answerDialog([](QDialog *d) {
                auto *dialog = qobject_cast<PrepressZonesDialog *>(d);
                dialog->bleedInput()->setValue(1.5);
                dialog->safetyInput()->setValue(4);
                return int(QDialog::Accepted);
            });
            w.window.viewConfigurePrepressZones();
            QCOMPARE(model::Settings::prepressBleed().mm(), 1.5);
            // The margin still comes from the inch block: 0.5 in is 12.7 mm, which two decimals
            // show exactly, so accepting the dialog keeps it. The small tolerance absorbs rounding
            // from unit conversion.
            QVERIFY(qAbs(model::Settings::prepressMargin().mm() - 0.5 * 25.4) < 1e-9);
            QCOMPARE(model::Settings::prepressSafety().mm(), 4.0);
        }
    }

    // An active operator name that is not known must stop the command before the zones dialog
    // opens.
    void zonesRefusedByTheGate()
    {
        QSettings().setValue(QStringLiteral("UsersRoles/activeOperator"), QStringLiteral("nobody-known"));
        Window w;
        RecordingPrompter prompter;
        w.window.viewConfigurePrepressZones();
        // Removed before the first check, because a failing check returns at once and would leave
        // the setting behind for later tests.
        QSettings().remove(QStringLiteral("UsersRoles/activeOperator"));
        // Other dialogs may be executed on the way, so the check goes by object name instead of
        // demanding that none was opened. The next check requires that the refusal left some
        // recorded prompt.
        for (const PromptCall &call : prompter.callsOf("exec"))
            QVERIFY(call.dialogObjectName != QStringLiteral("prepressZonesDialog"));
        QVERIFY(!prompter.calls.isEmpty());
        QCOMPARE(model::Settings::prepressBleed().mm(), 2.0);
    }

    void softProofInitialValues()
    {
        // Set before the dialog is built, since its fields are filled on construction. This
        // spelling matches no entry of the box, which then falls back to its first one, relative
        // colorimetric.
        model::Settings::setSoftProofRenderingIntent(QStringLiteral("Perceptual"));
        model::Settings::setSoftProofBlackPointCompensation(false);
        model::Settings::setSoftProofSourceIccPath(QStringLiteral("/stored/source.icc"));
        SoftProofDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Soft Proof"));
        QCOMPARE(dialog.intentBox()->currentIndex(), 0);
        QCOMPARE(dialog.intentBox()->currentData().toString(), QStringLiteral("relative-colorimetric"));
        QCOMPARE(dialog.intentBox()->currentText(), QStringLiteral("Relative colorimetric"));
        QVERIFY(!dialog.blackPointBox()->isChecked());
        QVERIFY(!dialog.enabledBox()->isChecked());
        QCOMPARE(dialog.sourceEdit()->text(), QStringLiteral("/stored/source.icc"));

        RecordingPrompter prompter;
        // One path is queued for two browse clicks. The first click uses it up, and the second
        // finds no answer and counts as cancelled.
        prompter.answerPath(QStringLiteral("/chosen/dest.icc"));
        dialog.destinationBrowseButton()->click();
        dialog.sourceBrowseButton()->click(); // cancelled: text kept
        QCOMPARE(dialog.destinationEdit()->text(), QStringLiteral("/chosen/dest.icc"));
        QCOMPARE(dialog.sourceEdit()->text(), QStringLiteral("/stored/source.icc"));
        QCOMPARE(prompter.callsOf("openFileName").at(0).title, QStringLiteral("Select Destination ICC Profile"));
        QCOMPARE(prompter.callsOf("openFileName").at(1).title, QStringLiteral("Select Source ICC Profile"));
    }

    void softProofAccepted()
    {
        QTemporaryDir dir;
        {
            // Both invalid: one warning about the source; nothing stored.
            model::Settings::setSoftProofSourceIccPath(QStringLiteral("/kept.icc"));
            Window w;
            RecordingPrompter prompter;
            const QString missing = dir.filePath("missing.icc");
            prompter.answerDialog([&](QDialog *d) {
                auto *dialog = qobject_cast<SoftProofDialog *>(d);
                // The blanks around the path test trimming: the warning checked below quotes the
                // path without them.
                dialog->sourceEdit()->setText(QStringLiteral("  ") + missing + QStringLiteral(" "));
                // This file does not exist either, but a single message about the source is
                // expected, so checking ends at the first invalid profile.
                dialog->destinationEdit()->setText(dir.filePath("other.icc"));
                dialog->enabledBox()->setChecked(true);
                return int(QDialog::Accepted);
            });
            w.window.viewConfigureSoftProof();
            const auto messages = prompter.callsOf("message");
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, QMessageBox::Warning);
            QCOMPARE(messages[0].title, QStringLiteral("Soft Proof ICC"));
            QCOMPARE(messages[0].text, QStringLiteral("Source ICC profile is not valid:\n%1\n\n"
                                                      "ICC profile file does not exist.")
                                           .arg(missing));
            QCOMPARE(model::Settings::softProofSourceIccPath(), QStringLiteral("/kept.icc"));
            QVERIFY(!model::Settings::softProofPreviewEnabled());
        }
        {
            // Empty paths clear the stored ones; unchecking turns the action off.
            model::Settings::setSoftProofPreviewEnabled(true);
            Window w;
            QAction *action = w.window.action(QStringLiteral("viewSoftProofPreview"));
            QVERIFY(action);
            // The action is switched on explicitly, so that finding it unchecked at the end can be
            // put down to accepting the dialog.
            action->setChecked(true);
            RecordingPrompter prompter;
            prompter.answerDialog([](QDialog *d) {
                auto *dialog = qobject_cast<SoftProofDialog *>(d);
                // Blanks alone count as an empty path once trimmed. An empty path is accepted
                // without a warning and replaces the stored one.
                dialog->sourceEdit()->setText(QStringLiteral("   "));
                dialog->destinationEdit()->clear();
                dialog->enabledBox()->setChecked(false);
                dialog->blackPointBox()->setChecked(false);
                // The last entry is picked by position and compared with the last supported
                // intent, which ties the end of the box to the end of that list.
                dialog->intentBox()->setCurrentIndex(dialog->intentBox()->count() - 1);
                return int(QDialog::Accepted);
            });
            w.window.viewConfigureSoftProof();
            QVERIFY(prompter.callsOf("message").isEmpty());
            QCOMPARE(model::Settings::softProofSourceIccPath(), QString());
            QCOMPARE(model::Settings::softProofDestinationIccPath(), QString());
            QVERIFY(!model::Settings::softProofPreviewEnabled());
            QVERIFY(!model::Settings::softProofBlackPointCompensation());
            QCOMPARE(model::Settings::softProofRenderingIntent(),
                     model::ColorManagement::supportedRenderingIntents().last());
            QVERIFY(!action->isChecked());
        }
        {
            // Cancel changes nothing.
            Window w;
            RecordingPrompter prompter;
            prompter.answerDialog([](QDialog *d) {
                // The preview was stored as off by the block before, so this tick would show up in
                // the settings if rejecting the dialog saved anything.
                qobject_cast<SoftProofDialog *>(d)->enabledBox()->setChecked(true);
                return int(QDialog::Rejected);
            });
            w.window.viewConfigureSoftProof();
            QVERIFY(!model::Settings::softProofPreviewEnabled());
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after the class definition.
ORVO_TEST_MAIN(TestPrepressSettings)
#include "tst_prepress_settings.moc"
