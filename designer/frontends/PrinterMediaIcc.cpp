/*
 * Offers to fill missing ICC settings in an option map from a media profile supplied by a printer
 * plugin. The user picks a printer model and then one of its media that names an ICC file, and the
 * source and destination files are checked and taken one after the other. Paths already present in
 * the options are kept. A false result tells the caller that the user backed out, while true means
 * carry on with the options as they now stand, even if nothing was added.
 */
#include "frontends/PrinterMediaIcc.h"

#include "frontends/FrontendText.h"
#include "plugins-api/PluginManager.h"
#include "render/ColorManagement.h"
#include "services/Prompter.h"

#include <QFileInfo>

namespace vestra {

namespace {

// A missing key and an empty value both read as empty text, so the checks built on this treat them
// alike.
QString optionText(const QMap<QString, QVariant> &options, const QString &key)
{
    return options.value(key).toString();
}

bool hasIccPath(const orvo::plugins::MediaProfile &media)
{
    return !optionText(media.options, QStringLiteral("sourceIccPath")).isEmpty()
           || !optionText(media.options, QStringLiteral("destinationIccPath")).isEmpty();
}

// Skipped is not an error: the caller goes on to the next step, while Failed ends the whole
// operation after the user has been warned.
enum class ProfileStep { Taken, Skipped, Failed };

// Takes one of the media's profiles when the options have none of that kind;
// a missing or invalid file is reported and nothing is written.
ProfileStep takeProfile(QWidget *parent, const QString &title, const QString &mediaPath,
                        QMap<QString, QVariant> &options, const QString &pathKey,
                        const char *notFoundText, const char *invalidText)
{
    // Two cases need nothing: the media names no file of this kind, or the options already hold
    // one, which takes precedence over the media's.
    if (mediaPath.isEmpty() || !optionText(options, pathKey).isEmpty())
        return ProfileStep::Skipped;
    if (!QFileInfo::exists(mediaPath)) {
        // The text arrives untranslated and is translated here, before the path is filled in, so
        // the lookup sees the original "%1" form.
        prompter().warning(parent, title, frontendTr(notFoundText).arg(mediaPath));
        return ProfileStep::Failed;
    }
    QString reason;
    if (!model::ColorManagement::isValidProfile(mediaPath, &reason)) {
        prompter().warning(parent, title, frontendTr(invalidText).arg(reason));
        return ProfileStep::Failed;
    }
    options.insert(pathKey, mediaPath);
    return ProfileStep::Taken;
}

} // namespace

// The map holds plugin pointers borrowed from the manager's loaded plugins, so it must not be used
// after the manager has unloaded them.
PrinterModelMap collectAllPrinterProfileModels(const orvo::plugins::PluginManager &manager)
{
    PrinterModelMap models;
    for (const orvo::plugins::PluginManager::PluginInfo &info : manager.loadedPlugins()) {
        if (info.manifest.type != QLatin1String("printer-profile") || !info.instance)
            continue;
        // qobject_cast needs a QObject, so the instance is first cast across to that base; an
        // instance that is not a QObject is passed over.
        auto *object = dynamic_cast<QObject *>(info.instance);
        auto *plugin = object ? qobject_cast<orvo::plugins::IPrinterProfilePlugin *>(object) : nullptr;
        if (!plugin)
            continue;
        for (const QString &name : plugin->printerModels())
            models.insert(name, plugin);
    }
    return models;
}

bool applyPrinterMediaIccProfileOptions(QWidget *parent, const QString &title,
                                        const orvo::plugins::PluginManager &manager,
                                        QMap<QString, QVariant> &options)
{
    const QString sourceKey = QStringLiteral("sourceIccPath");
    const QString destinationKey = QStringLiteral("destinationIccPath");
    // With both paths set there is nothing to fill in, so the user is not asked at all. With only
    // one set, the question still comes up for the other.
    if (!optionText(options, sourceKey).isEmpty() && !optionText(options, destinationKey).isEmpty())
        return true;

    const QMessageBox::StandardButton answer = prompter().question(
        parent, title, FrontendText::tr("Use an ICC profile from a printer media profile?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        return true;

    const PrinterModelMap models = collectAllPrinterProfileModels(manager);
    if (models.isEmpty()) {
        prompter().information(parent, title, FrontendText::tr("No printer media profile plugin is available."));
        return true;
    }
    bool ok = false;
    const QString printerModel = prompter().item(parent, title, FrontendText::tr("Printer model:"),
                                                 models.keys(), 0, false, &ok);
    // Leaving the list counts as cancelling, as does a name that is not in the map; the latter
    // check also keeps the lookup below from yielding a null plugin.
    if (!ok || !models.contains(printerModel))
        return false;

    // This list must stay alive and unchanged to the end of the function, because the selected
    // profile is kept as a pointer into it.
    const QList<orvo::plugins::MediaProfile> media = models.value(printerModel)->mediaProfiles(printerModel);
    QStringList names;
    for (const orvo::plugins::MediaProfile &profile : media) {
        if (hasIccPath(profile))
            names << profile.name;
    }
    if (names.isEmpty()) {
        prompter().information(parent, title,
                               FrontendText::tr("No media profile with an ICC path is available for this printer."));
        return true;
    }
    const QString chosen = prompter().item(parent, title, FrontendText::tr("Media ICC profile:"), names, 0, false, &ok);
    if (!ok)
        return false;

    const orvo::plugins::MediaProfile *profile = nullptr;
    for (const orvo::plugins::MediaProfile &candidate : media) {
        if (candidate.name == chosen) {
            profile = &candidate;
            break;
        }
    }
    // A profile without an id cannot be recorded in the options, so nothing is taken from it and
    // the caller continues.
    if (!profile || profile->id.isEmpty())
        return true;

    switch (takeProfile(parent, title, optionText(profile->options, sourceKey), options, sourceKey,
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The source ICC profile was not found:\n%1"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The source ICC profile is not valid: %1"))) {
    case ProfileStep::Failed:
        return true;
    case ProfileStep::Taken:
        // The color space and the marker are set only when the path came from the media. For
        // example, if the options already had a source path and the media names both files, the
        // source is skipped and keeps its color space, while the destination is taken and sets the
        // output to ICC-CMYK.
        options.insert(QStringLiteral("sourceColorSpace"), QStringLiteral("ICC"));
        options.insert(QStringLiteral("sourceIccFromMediaProfile"), true);
        break;
    case ProfileStep::Skipped:
        break;
    }
    switch (takeProfile(parent, title, optionText(profile->options, destinationKey), options, destinationKey,
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The destination ICC profile was not found:\n%1"),
                        QT_TRANSLATE_NOOP("vestra::MainWindow", "The destination ICC profile is not valid: %1"))) {
    case ProfileStep::Failed:
        return true;
    case ProfileStep::Taken:
        options.insert(QStringLiteral("outputColorSpace"), QStringLiteral("ICC-CMYK"));
        options.insert(QStringLiteral("destinationIccFromMediaProfile"), true);
        break;
    case ProfileStep::Skipped:
        break;
    }
    // Reached when neither step failed, so the media is recorded even if one of its two profiles
    // was skipped.
    options.insert(QStringLiteral("mediaProfileId"), profile->id);
    options.insert(QStringLiteral("mediaProfileName"), profile->name);
    return true;
}

} // namespace vestra
