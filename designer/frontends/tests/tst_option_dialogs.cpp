// The colour-management dialog and the spot colour questions.

#include "frontends/ColorManagementOptions.h"
#include "frontends/PrepressSettingsDialogs.h"
#include "frontends/SpotColorOptions.h"
#include "model/FileUtil.h"
#include "model/Settings.h"
#include "render/ColorManagement.h"
#include "tests/support/RecordingPrompter.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>

using namespace vestra;

namespace {

// Fills the dialog's fields as a user would, then presses OK.
std::function<int(QDialog *)> fillAndAccept(const QString &source, const QString &destination,
                                            bool management = true, const QString &intent = QString())
{
    // Everything is captured by value, because the function runs later, when the command opens its
    // dialog, and the arguments of fillAndAccept() are gone by then.
    return [=](QDialog *dialog) {
        auto *d = qobject_cast<ColorManagementDialog *>(dialog);
        // A dialog of another kind is rejected, so the calling test fails on the command's result
        // instead of on a null pointer.
        if (!d)
            return int(QDialog::Rejected);
        d->sourceEdit()->setText(source);
        d->destinationEdit()->setText(destination);
        // An empty intent leaves the preset choice. Otherwise the entry is looked up by its id,
        // which is the item's data and not the visible text.
        if (!intent.isEmpty())
            d->intentBox()->setCurrentIndex(d->intentBox()->findData(intent));
        // The box starts out checked, so one click clears it. This comes after the other fields
        // are filled, because clearing it disables them.
        if (!management)
            d->managementBox()->click();
        auto *buttons = d->findChild<QDialogButtonBox *>("buttonBox");
        if (!buttons)
            return int(QDialog::Rejected);
        // OK is pressed through the button, so the dialog's own handling runs and the result read
        // afterwards is the one it has set.
        buttons->button(QDialogButtonBox::Ok)->click();
        return d->result();
    };
}

// Writes a file that exists but holds plain text. acceptedProfilesAreTrimmedWrittenAndStored()
// passes with such files, so acceptance there doesn't depend on real profile content.
QString writeProfile(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write("profile");
    return file.fileName();
}

} // namespace

class TestOptionDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The settings are shared by the whole process, so
    // without this reset a stored path or intent would become the starting value of the next
    // dialog. Several tests rely on exactly these values.
    void init()
    {
        model::Settings::setSoftProofSourceIccPath(QString());
        model::Settings::setSoftProofDestinationIccPath(QString());
        model::Settings::setSoftProofRenderingIntent("relative-colorimetric");
        model::Settings::setSoftProofBlackPointCompensation(true);
    }

    void firstKeys_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("outputColorSpace");
        // The "ICC" given here must be overwritten: before the dialog opens, the source is set to
        // sRGB in every row. Without a mode the output falls back to "CMYK+W", while the other
        // rows take over their mode.
        QTest::newRow("no mode") << QVariantMap{{"sourceColorSpace", "ICC"}} << "CMYK+W";
        QTest::newRow("plates") << QVariantMap{{"mode", "CMYK"}} << "CMYK";
        QTest::newRow("raster") << QVariantMap{{"mode", "ICC_PREVIEW_RASTER"}} << "ICC_PREVIEW_RASTER";
    }

    // Cancel leaves the keys written before the dialog opened.
    void firstKeys()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QString, outputColorSpace);
        RecordingPrompter prompter;
        // No answer is queued, so the dialog counts as cancelled and the command returns false,
        // with the map already changed.
        QVERIFY(!configureColorManagementOptions(nullptr, options));
        // value(0) gives a default entry if no dialog was opened, so that case fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(prompter.callsOf("exec").value(0).text, QString("ICC Color Management"));
        QCOMPARE(options.value("colorManagement"), QVariant(true));
        QCOMPARE(options.value("engine"), QVariant("Fallback RGB to CMYK"));
        QCOMPARE(options.value("engineAvailable"), QVariant(false));
        QCOMPARE(options.value("sourceColorSpace"), QVariant("sRGB"));
        QCOMPARE(options.value("outputColorSpace").toString(), outputColorSpace);
        // Intent and black point compensation are the user's answers and are written after OK, so
        // they must be missing here.
        QVERIFY(!options.contains("renderingIntent"));
        QVERIFY(!options.contains("blackPointCompensation"));
    }

    void acceptedProfilesAreTrimmedWrittenAndStored()
    {
        QTemporaryDir dir;
        const QString source = writeProfile(dir, "source.icc");
        const QString destination = writeProfile(dir, "destination.icm");
        QVariantMap options{{"mode", "CMYK"}};
        RecordingPrompter prompter;
        // Blanks and a tab surround the paths; the map and the settings must both receive them
        // trimmed, or the stored path would not name the file.
        prompter.answerDialog(fillAndAccept("  " + source + " ", "\t" + destination + "  ", true, "saturation"));
        QVERIFY(configureColorManagementOptions(nullptr, options));
        QVERIFY(prompter.callsOf("message").isEmpty());
        QCOMPARE(options.value("sourceIccPath").toString(), source);
        QCOMPARE(options.value("destinationIccPath").toString(), destination);
        QCOMPARE(options.value("sourceColorSpace").toString(), QString("ICC"));
        // A destination profile turns the mode "CMYK" into "ICC-CMYK", and a source profile turns
        // "sRGB" into "ICC".
        QCOMPARE(options.value("outputColorSpace").toString(), QString("ICC-CMYK"));
        QCOMPARE(options.value("renderingIntent").toString(), QString("saturation"));
        QCOMPARE(options.value("blackPointCompensation"), QVariant(true));
        QCOMPARE(model::Settings::softProofSourceIccPath(), source);
        QCOMPARE(model::Settings::softProofDestinationIccPath(), destination);
        QCOMPARE(model::Settings::softProofRenderingIntent(), QString("saturation"));

        // The next run starts from what was stored.
        ColorManagementDialog next(nullptr, {});
        // The options passed in are empty, so these values can come just from the settings written
        // by the accepted run.
        QCOMPARE(next.sourceEdit()->text(), source);
        QCOMPARE(next.destinationEdit()->text(), destination);
        QCOMPARE(next.intentBox()->currentData().toString(), QString("saturation"));
        QCOMPARE(next.intentBox()->currentText(), QString("Saturation"));
    }

    void rejectedProfiles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("text");
        // The source is checked first and its failure ends the check, so the missing destination
        // isn't mentioned.
        QTest::newRow("both missing: one warning, the source")
            << "/no/such/source.icc" << "/no/such/destination.icc"
            << "Source ICC profile is not valid:\nICC profile file does not exist.";
        // The "@" is replaced by the temporary folder in the test, as its path isn't known when
        // the rows are made. The path exists, but a folder is reported in the same words as a
        // missing file.
        QTest::newRow("a folder as source") << "@" << ""
                                            << "Source ICC profile is not valid:\nICC profile file does not exist.";
        // An empty source is allowed, so the check goes on to the destination.
        QTest::newRow("destination missing") << "" << "/no/such/destination.icc"
                                             << "Destination ICC profile is not valid:\nICC profile file does not exist.";
    }

    void rejectedProfiles()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, text);
        QTemporaryDir dir;
        source.replace("@", dir.path());
        // Gives the settings a value that a rejected dialog must leave alone. The typed source
        // differs from it in every row, so a premature store would be seen.
        model::Settings::setSoftProofSourceIccPath("/kept.icc");
        QVariantMap options;
        RecordingPrompter prompter;
        prompter.answerDialog(fillAndAccept(source, destination));
        QVERIFY(!configureColorManagementOptions(nullptr, options));
        const auto messages = prompter.callsOf("message");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
        QCOMPARE(messages[0].title, QString("ICC Color Management"));
        QCOMPARE(messages[0].text, text);
        // After a rejected profile neither the paths nor the intent may reach the caller's map,
        // even though the user pressed OK.
        QVERIFY(!options.contains("sourceIccPath"));
        QVERIFY(!options.contains("destinationIccPath"));
        QVERIFY(!options.contains("renderingIntent"));
        QCOMPARE(model::Settings::softProofSourceIccPath(), QString("/kept.icc"));
    }

    void bothEmptyClearsStoredPaths()
    {
        model::Settings::setSoftProofSourceIccPath("/old/source.icc");
        model::Settings::setSoftProofDestinationIccPath("/old/destination.icc");
        QVariantMap options{{"mode", "ICC_PREVIEW_RASTER"}};
        RecordingPrompter prompter;
        // The source consists of two spaces and becomes empty after trimming. Both profiles are
        // optional: OK succeeds, the source stays sRGB and the output keeps the given mode.
        prompter.answerDialog(fillAndAccept("  ", ""));
        QVERIFY(configureColorManagementOptions(nullptr, options));
        QVERIFY(!options.contains("sourceIccPath"));
        QVERIFY(!options.contains("destinationIccPath"));
        QCOMPARE(options.value("sourceColorSpace").toString(), QString("sRGB"));
        QCOMPARE(options.value("outputColorSpace").toString(), QString("ICC_PREVIEW_RASTER"));
        // Empty fields are stored as well, which is how a user removes a remembered profile;
        // skipping them would bring the old paths back in the next dialog.
        QVERIFY(model::Settings::softProofSourceIccPath().isEmpty());
        QVERIFY(model::Settings::softProofDestinationIccPath().isEmpty());
    }

    // Switched off, OK says so; paths in the map and the settings stay.
    void managementSwitchedOff()
    {
        model::Settings::setSoftProofDestinationIccPath("/stored.icc");
        QVariantMap options{{"sourceIccPath", "/given.icc"}};
        RecordingPrompter prompter;
        // The typed paths don't exist, yet OK succeeds: with management off they are neither
        // checked nor taken over.
        prompter.answerDialog(fillAndAccept("/typed.icc", "/typed2.icc", false, "perceptual"));
        QVERIFY(configureColorManagementOptions(nullptr, options));
        QCOMPARE(options.value("colorManagement"), QVariant(false));
        QCOMPARE(options.value("renderingIntent").toString(), QString("perceptual"));
        QCOMPARE(options.value("blackPointCompensation"), QVariant(true));
        QCOMPARE(options.value("sourceIccPath").toString(), QString("/given.icc"));
        // The stored destination isn't copied into the map either; the map keeps just the path it
        // came with.
        QVERIFY(!options.contains("destinationIccPath"));
        QCOMPARE(model::Settings::softProofDestinationIccPath(), QString("/stored.icc"));
        // The chosen intent goes into the caller's map but not into the settings, which still hold
        // the value from init().
        QCOMPARE(model::Settings::softProofRenderingIntent(), QString("relative-colorimetric"));
    }

    // The intents are shown by name in the interface language and stored by id.
    void renderingIntentsAreShownByName()
    {
        QTranslator french;
        // Loads the French file for the prefix "vestra" from the program's translations folder.
        // The translator is installed before the dialogs are made, because their texts are looked
        // up while they are built.
        QVERIFY(french.load(QLocale(QStringLiteral("fr")), QStringLiteral("vestra"), QStringLiteral("_"),
                            model::FileUtil::translationsDir().canonicalPath()));
        QCoreApplication::installTranslator(&french);
        // A failing check returns early, so the guard takes care of the removal; otherwise later
        // tests would see French texts. It is declared after the translator and therefore runs
        // before the translator is destroyed.
        const auto removeFrench = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
        ColorManagementDialog colour(nullptr, {{"renderingIntent", "absolute-colorimetric"}});
        SoftProofDialog proof(nullptr);
        for (QComboBox *box : {colour.intentBox(), proof.intentBox()}) {
            QStringList shown;
            QStringList ids;
            for (int i = 0; i < box->count(); ++i) {
                shown << box->itemText(i);
                ids << box->itemData(i).toString();
            }
            // Both dialogs must offer the same ids in the order of supportedRenderingIntents(),
            // and the translated names must follow that order too.
            QCOMPARE(ids, model::ColorManagement::supportedRenderingIntents());
            QCOMPARE(shown, QStringList({"Colorimétrie relative", "Perceptif", "Saturation", "Colorimétrie absolue"}));
        }
        QCOMPARE(colour.intentBox()->currentText(), QStringLiteral("Colorimétrie absolue"));
        QCOMPARE(colour.answers().renderingIntent, QStringLiteral("absolute-colorimetric"));
        // Index 1 is the second entry, shown as "Perceptif"; the answer must be its id and not the
        // translated name.
        proof.intentBox()->setCurrentIndex(1);
        QCOMPARE(proof.answers().renderingIntent, QStringLiteral("perceptual"));
        // An id without a known name is returned as it is.
        QCOMPARE(renderingIntentText(QStringLiteral("custom")), QStringLiteral("custom"));
    }

    void initialValues()
    {
        // The opposite of the value set by init(), so an unchecked box shows that the dialog has
        // read the setting. Management itself starts checked.
        model::Settings::setSoftProofBlackPointCompensation(false);
        ColorManagementDialog fromSettings(nullptr, {});
        QVERIFY(!fromSettings.blackPointBox()->isChecked());
        QVERIFY(fromSettings.managementBox()->isChecked());
        QCOMPARE(fromSettings.intentBox()->count(), 4);

        // Ids are compared with regard to case: "Perceptual" is not "perceptual", so the box shows
        // relative-colorimetric. The compensation in the map is true and wins over the false in
        // the settings.
        ColorManagementDialog otherCase(nullptr, {{"renderingIntent", "Perceptual"},
                                                  {"blackPointCompensation", true},
                                                  {"sourceIccPath", "/a.icc"}});
        QCOMPARE(otherCase.intentBox()->currentData().toString(), QString("relative-colorimetric"));
        QVERIFY(otherCase.blackPointBox()->isChecked());
        QCOMPARE(otherCase.sourceEdit()->text(), QString("/a.icc"));

        // Clearing management switches the six fields off, and back on.
        otherCase.managementBox()->click();
        // Both browse buttons are included, since a path could otherwise still be chosen while its
        // field is switched off.
        const QList<QWidget *> fields{otherCase.sourceEdit(), otherCase.sourceBrowseButton(),
                                      otherCase.destinationEdit(), otherCase.destinationBrowseButton(),
                                      otherCase.intentBox(), otherCase.blackPointBox()};
        for (QWidget *field : fields)
            QVERIFY(!field->isEnabled());
        otherCase.managementBox()->click();
        for (QWidget *field : fields)
            QVERIFY(field->isEnabled());
    }

    void browse()
    {
        ColorManagementDialog dialog(nullptr, {{"sourceIccPath", "/typed.icc"}});
        RecordingPrompter prompter;
        // Without a queued answer the chooser counts as cancelled and must leave the typed path as
        // it was.
        dialog.sourceBrowseButton()->click(); // cancelled
        QCOMPARE(dialog.sourceEdit()->text(), QString("/typed.icc"));
        prompter.answerPath("/chosen/destination.icc");
        dialog.destinationBrowseButton()->click();
        QCOMPARE(dialog.destinationEdit()->text(), QString("/chosen/destination.icc"));
        const auto choosers = prompter.callsOf("openFileName");
        // The cancelled chooser is recorded too, so entry 0 belongs to the source and entry 1 to
        // the destination.
        QCOMPARE(choosers.size(), 2);
        QCOMPARE(choosers[0].title, QString("Select source ICC profile (optional)"));
        QCOMPARE(choosers[1].title, QString("Select destination CMYK ICC profile"));
        // The chooser opens in the home folder here, although the source field already holds a
        // path.
        QCOMPARE(choosers[0].detail, QDir::homePath());
        QCOMPARE(choosers[0].filter, QString("ICC profiles (*.icc *.icm);;All files (*)"));
    }

    void screenshot()
    {
        ColorManagementDialog dialog(nullptr, {{"sourceIccPath", "/usr/share/color/icc/sRGB.icc"},
                                               {"destinationIccPath", "/srv/profiles/ISOcoated_v2_300.icc"},
                                               {"renderingIntent", "perceptual"}});
        // The width is fixed and the height follows the layout, so translated or added rows still
        // fit into the picture.
        dialog.resize(560, dialog.sizeHint().height());
        dialog.show();
        // The picture is taken after the window is on the screen. The test fails if it can't be
        // shown or saved; the image isn't compared with anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QStringLiteral(ORVO_BINARY_DIR "/icc-color-management.png")));
    }

    void spotColors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("tint");
        QTest::addColumn<QVariantList>("expected");
        // Builds the expected "spotColors" value, a list with one map. The alternate colour is the
        // one that spotColors() queues as its answer, so the two have to be changed together.
        auto spot = [](const QString &name, const QString &library, double tint) {
            return QVariantList{QVariantMap{{"name", name},
                                            {"library", library},
                                            {"alternateColor", "#112233"},
                                            {"alternateColorSpace", "sRGB"},
                                            {"tintPercent", tint},
                                            {"overprint", false}}};
        };
        // The Pantone library is recognised whatever the case, while the name is kept as it was
        // typed.
        QTest::newRow("pantone in lower case") << "pantone 185 c" << 100.0 << spot("pantone 185 c", "Pantone", 100);
        // The trailing blank of the pre-filled text is trimmed, and the bare word that remains
        // still counts as Pantone.
        QTest::newRow("pre-filled text unchanged") << "PANTONE " << 100.0 << spot("PANTONE", "Pantone", 100);
        // Other names go to the library "User". The tint has a fraction, so rounding to whole
        // percent would be noticed.
        QTest::newRow("other name, tint 37.5") << "  Gold foil " << 37.5 << spot("Gold foil", "User", 37.5);
    }

    void spotColors()
    {
        QFETCH(QString, name);
        QFETCH(double, tint);
        QFETCH(QVariantList, expected);
        QVariantMap options;
        RecordingPrompter prompter;
        // The command asks for consent, name, colour and tint, in that order; each answer goes to
        // the matching kind of question.
        prompter.answerButton(QMessageBox::Yes);
        prompter.answerText(name);
        prompter.answerColor(QColor("#112233"));
        prompter.answerNumber(tint);
        QVERIFY(configureSpotColorOptions(nullptr, options));
        QCOMPARE(options.value("spotColors").toList(), expected);
        QCOMPARE(options.value("spotColors").toList().value(0).toMap().value("tintPercent").toDouble(), tint);
        QCOMPARE(options.value("pantone").toMap(),
                 (QVariantMap{{"support", "user-defined-name-and-alternate-color"}, {"libraryLicensed", false}}));

        const auto question = prompter.callsOf("message").value(0);
        QCOMPARE(question.title, QString("Spot Colors / Pantone"));
        QCOMPARE(question.text, QString("Add a spot or Pantone-named color definition to this RIP package?"));
        // With No as the default button, pressing Enter adds no colour.
        QCOMPARE(question.defaultButton, QMessageBox::No);
        QCOMPARE(prompter.callsOf("text").value(0).detail, QString("PANTONE "));
        QCOMPARE(prompter.callsOf("color").value(0).title, QString("Spot alternate color"));
        // The alpha value comes first in this notation: ff is fully opaque, followed by the colour
        // 00a3e0.
        QCOMPARE(prompter.callsOf("color").value(0).detail, QString("#ff00a3e0"));
        const auto tintCall = prompter.callsOf("decimal").value(0);
        QCOMPARE(tintCall.text, QString("Tint percent:"));
        QCOMPARE(tintCall.decimals, 1);
        QCOMPARE(tintCall.maximum, 100.0);
    }

    void spotColorsWithoutColor_data()
    {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("withColor");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("emptyList");
        // Declining is not cancelling: the command succeeds and writes an empty list, so the
        // caller can go on without a spot colour.
        QTest::newRow("no") << QList<int>{QMessageBox::No} << QStringList() << false << true << true;
        QTest::newRow("cancel at the question") << QList<int>{QMessageBox::Cancel} << QStringList() << false << false
                                                << false;
        // A name of blanks is empty after trimming and is treated like No, without asking for a
        // colour.
        QTest::newRow("blank name") << QList<int>{QMessageBox::Yes} << QStringList{"   "} << false << true << true;
        // Yes is answered but no text is queued, so the name prompt is cancelled: the command
        // returns false and writes nothing. The rows below do the same one and two questions
        // later.
        QTest::newRow("cancel at the name") << QList<int>{QMessageBox::Yes} << QStringList() << false << false << false;
        QTest::newRow("cancel at the colour") << QList<int>{QMessageBox::Yes} << QStringList{"Gold"} << false << false
                                              << false;
        QTest::newRow("cancel at the tint") << QList<int>{QMessageBox::Yes} << QStringList{"Gold"} << true << false
                                            << false;
    }

    void spotColorsWithoutColor()
    {
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, texts);
        QFETCH(bool, withColor);
        QFETCH(bool, result);
        QFETCH(bool, emptyList);
        // The "pantone" entry is already filled, so a run that ends early but still writes its own
        // description would be caught.
        const QVariantMap before{{"pantone", "kept"}, {"mode", "CMYK"}};
        QVariantMap options = before;
        RecordingPrompter prompter;
        for (int button : buttons)
            prompter.answerButton(QMessageBox::StandardButton(button));
        for (const QString &text : texts)
            prompter.answerText(text);
        if (withColor)
            prompter.answerColor(QColor("#00ff00"));
        QCOMPARE(configureSpotColorOptions(nullptr, options), result);
        QVariantMap expected = before;
        if (emptyList)
            expected.insert("spotColors", QVariantList());
        // The whole map is compared, not single keys, so any change beyond the expected empty list
        // fails the test.
        QCOMPARE(options, expected);
    }
};

ORVO_TEST_MAIN(TestOptionDialogs)
#include "tst_option_dialogs.moc"
