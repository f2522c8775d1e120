/*
 * Reads and writes the program's preferences through static methods on one QSettings object, which
 * works on a private copy of the settings file. init makes the copy's folder, points QSettings at
 * it, loads the file and creates the object; instance calls init, so a getter or setter may come
 * first. A stored value schedules a sync for the next turn of the event loop, and an exit routine
 * makes a last one. Some getters check or bound the value again, as the file may hold anything.
 * Keys live in groups, and a group must be closed before other settings are read.
 */
#include "model/Settings.h"

#include "model/SettingsFile.h"
#include "model/StoreNotices.h"
#include "render/ColorManagement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QLocale>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <algorithm>

namespace vestra::model {

std::unique_ptr<Settings> Settings::mInstance;

namespace {

// The private folder of the working copy, the lock that marks it as in use
// while the program runs, and the settings file it stands for.
struct Store
{
    QString parent; // where the private folder is made
    // Members are destroyed in reverse order: the file first, then the lock is released, and last
    // the folder is deleted. Windows could not delete the folder with the lock file still open in
    // it.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<SettingsFile> file;
    bool syncScheduled = false;
};

// Also the pattern by which removeAbandonedCopies finds the folders; both uses must agree.
const QString kCopyPrefix = QStringLiteral("settings-");
const QString kLockName = QStringLiteral("in-use.lock");

// The working copies lie in the user's cache folder: private to the user,
// and not emptied by a cleaner of the shared temporary folder while the
// program runs. The shared temporary folder serves only without one.
QString copiesFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // mkpath also succeeds when the folder is there already. The empty result makes makeStore fall
    // back to the temporary folder.
    if (!cache.isEmpty() && QDir().mkpath(cache))
        return cache;
    return QString();
}

// Copies whose program ended without removing them (a crash): their lock
// is left by a program that no longer runs.
void removeAbandonedCopies(const QString &folder)
{
    const QFileInfoList copies = QDir(folder).entryInfoList({kCopyPrefix + QLatin1Char('*')},
                                                            QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks
                                                                | QDir::Hidden);
    for (const QFileInfo &copy : copies) {
        const QString lockPath = copy.filePath() + QLatin1Char('/') + kLockName;
        // Another process may have made its folder and not yet its lock; such a folder must stay.
        if (!QFileInfo::exists(lockPath))
            continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0); // in use for as long as its program runs
        // A zero timeout, so a copy in use is passed over without waiting; getting the lock shows
        // that its owner is gone.
        if (!lock.tryLock(0))
            continue;
        // Closes the lock file before the folder goes, as Windows does not delete an open file.
        lock.unlock();
        QDir(copy.filePath()).removeRecursively();
    }
}

// The folder can come back invalid, which init checks. In the shared temporary folder there is
// neither a lock nor a clean-up of earlier copies; those belong to the cache folder.
std::unique_ptr<Store> makeStore()
{
    auto store = std::make_unique<Store>();
    const QString folder = copiesFolder();
    if (folder.isEmpty()) {
        store->parent = QDir::tempPath();
        store->folder = std::make_unique<QTemporaryDir>(store->parent + QStringLiteral("/orvo-settings-XXXXXX"));
        return store;
    }
    store->parent = folder;
    removeAbandonedCopies(folder);
    store->folder = std::make_unique<QTemporaryDir>(folder + QLatin1Char('/') + kCopyPrefix + QStringLiteral("XXXXXX"));
    if (store->folder->isValid()) {
        store->lock = std::make_unique<QLockFile>(store->folder->filePath(kLockName));
        store->lock->setStaleLockTime(0);
        store->lock->tryLock(0);
    }
    return store;
}

std::unique_ptr<Store> gStore;

QString organizationFolderName()
{
    const QString organization = QCoreApplication::organizationName();
    // QSettings uses this same folder name when no organization is set, and init builds the path
    // of the working copy from it.
    return organization.isEmpty() ? QStringLiteral("Unknown Organization") : organization;
}

void syncAtExit()
{
    // Writes changes whose timer did not get to run before the application ended.
    Settings::syncFile();
}

// One write for a burst of changes, once the event loop runs again.
void scheduleSync()
{
    // A setter can get here twice, from writeValue and from the changed signal, and a burst many
    // more times; the flag lets one timer through. Without an application object there is no event
    // loop to run it.
    if (!gStore || gStore->syncScheduled || !QCoreApplication::instance())
        return;
    gStore->syncScheduled = true;
    QTimer::singleShot(0, Settings::instance(), [] {
        // Cleared before the sync, so that a change made during it schedules another.
        if (gStore)
            gStore->syncScheduled = false;
        Settings::syncFile();
    });
}

const QString kLocale = QStringLiteral("Locale");
const QString kSearch = QStringLiteral("Search");
const QString kRecent = QStringLiteral("Recent");
const QString kGrid = QStringLiteral("Grid");
const QString kTemplatePicker = QStringLiteral("TemplatePicker");
const QString kColorManagement = QStringLiteral("ColorManagement");
const QString kPrepress = QStringLiteral("Prepress");

const QString kDefaultRenderingIntent = QStringLiteral("relative-colorimetric");

constexpr int kMaxRecentFiles = 5;
constexpr int kMaxRecentTemplates = 10;
constexpr int kMinSubdivisions = 1;
constexpr int kMaxSubdivisions = 16;
constexpr int kDefaultSubdivisions = 4;

bool isUsImperialLocale()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
}

// Chooses paper sizes, while isUsImperialLocale chooses units. A system set to Canada with metric
// measures therefore starts with millimetres and US paper.
bool isUsOrCanadianLocale()
{
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada;
}

// The fallback is returned but not stored, so a default taken from the system locale follows the
// locale until a value is set.
QVariant readValue(QSettings &store, const QString &group, const QString &key, const QVariant &fallback)
{
    store.beginGroup(group);
    const QVariant value = store.value(key, fallback);
    // An open group would prefix the keys of later calls on the same object.
    store.endGroup();
    return value;
}

// Leaves the changed signal to the caller, which can emit it once the value is in place.
// Scheduling here covers a caller that emits nothing, such as setRecentPrinter.
void writeValue(QSettings &store, const QString &group, const QString &key, const QVariant &value)
{
    store.beginGroup(group);
    store.setValue(key, value);
    store.endGroup();
    scheduleSync();
}

void removeValue(QSettings &store, const QString &group, const QString &key)
{
    store.beginGroup(group);
    store.remove(key);
    store.endGroup();
    scheduleSync();
}

int boundedSubdivisions(int count)
{
    // Applied on reading as well as on writing. 0 gives 1 and 40 gives 16; stored text that is no
    // number reads as 0 and so gives 1 too.
    return std::clamp(count, kMinSubdivisions, kMaxSubdivisions);
}

QString normalizedInterfaceLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    // Must come before the list check, since "zh" is in that list and would be returned as it is.
    // An unlisted code such as "pt" becomes "system".
    if (trimmed == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    if (Settings::supportedInterfaceLanguages().contains(trimmed))
        return trimmed;
    return QStringLiteral("system");
}

QString validRenderingIntent(const QString &intent)
{
    if (ColorManagement::supportedRenderingIntents().contains(intent))
        return intent;
    return kDefaultRenderingIntent;
}

Distance distanceSetting(QSettings &store, const QString &group, const QString &key, Distance fallback)
{
    // The default goes through text as well, so it takes the same way as a stored value. The text
    // has to carry its unit, because fromString is given nothing else.
    const QString text = readValue(store, group, key, fallback.toString(Units::MM)).toString();
    return Distance::fromString(text);
}

void setDistanceSetting(Settings &store, const QString &group, const QString &key, Distance value)
{
    // Read before writeValue opens its group; inside it the units key would be looked up under
    // that group.
    const Units units = Settings::units();
    writeValue(store, group, key, value.toString(units));
    emit store.changed();
}

// Puts the name at the front of the list under Recent/key, keeping at most `limit`.
void addToRecentList(Settings &store, const QString &key, const QString &name, int limit)
{
    store.beginGroup(kRecent);
    QStringList list = store.value(key).toStringList();
    // Removing first moves a known name instead of doubling it. With limit 5 and a b c d e, adding
    // c gives c a b d e, and then adding f gives f c a b d.
    list.removeAll(name);
    list.prepend(name);
    while (list.size() > limit)
        list.removeLast();
    store.setValue(key, list);
    // The group is closed before the signal, as a slot may read settings from this same object.
    // The signal also schedules the write, which setValue alone does not.
    store.endGroup();
    emit store.changed();
}

} // namespace

// Takes its format and path from the global QSettings defaults, so init has to set those first.
Settings::Settings() : QSettings() {}

Settings::~Settings() = default;

void Settings::init()
{
    if (mInstance)
        return;
    std::unique_ptr<Store> store = makeStore();
    const bool usable = store->folder->isValid();
    // Every settings object of the application made from now on works on
    // the private copy (an unusable folder leaves them with nothing on disk).
    const QString folder = usable ? store->folder->path()
                                  : QDir::tempPath() + QStringLiteral("/orvo-settings-unavailable");
    // setPath has no effect on QSettings objects that exist already, so this comes before the one
    // below is made. Redirecting the system scope too keeps machine-wide files from supplying
    // values for missing keys.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + QStringLiteral("/user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder + QStringLiteral("/system"));
    if (usable) {
        // Repeats the layout QSettings uses below its path, the organization folder and then the
        // application name with .ini; a mismatch would have SettingsFile and QSettings work on
        // different files.
        const QString working = folder + QStringLiteral("/user/") + organizationFolderName() + QLatin1Char('/')
                                + QCoreApplication::applicationName() + QStringLiteral(".ini");
        // gStore is not set yet, so filePath gives the standard location here.
        store->file = std::make_unique<SettingsFile>(filePath(), working);
        store->file->load();
        gStore = std::move(store);
        if (QCoreApplication::instance())
            qAddPostRoutine(syncAtExit);
    } else {
        // Without a folder gStore stays empty, and syncFile, refreshFile and scheduleSync then do
        // nothing. The macro only marks the text for translation.
        StoreNotices::report("vestra::model::Settings",
                             QT_TRANSLATE_NOOP("vestra::model::Settings",
                                               "No private folder could be made in %1: settings changes are "
                                               "not saved to %2."),
                             {QDir::toNativeSeparators(store->parent), QDir::toNativeSeparators(filePath())});
    }
    mInstance.reset(new Settings());
    // Catches changes that setValue made directly, as in the recent lists.
    connect(mInstance.get(), &Settings::changed, mInstance.get(), [] { scheduleSync(); });
}

// Works before init too, when it derives the path from the organization and application names;
// these must be set by then.
QString Settings::filePath()
{
    if (gStore && gStore->file)
        return gStore->file->filePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + organizationFolderName() + QLatin1Char('/') + QCoreApplication::applicationName()
           + QStringLiteral(".conf");
}

void Settings::syncFile()
{
    if (gStore && gStore->file)
        gStore->file->sync();
}

void Settings::refreshFile()
{
    if (gStore && gStore->file)
        gStore->file->refresh();
}

bool Settings::isInitialized()
{
    return mInstance != nullptr;
}

Settings *Settings::instance()
{
    init();
    return mInstance.get();
}

// Locale

Units Settings::units()
{
    const QString fallback = isUsImperialLocale() ? Units(Units::IN).toIdString()
                                                  : Units(Units::MM).toIdString();
    return Units(readValue(*instance(), kLocale, QStringLiteral("units"), fallback).toString());
}

void Settings::setUnits(const Units &units)
{
    writeValue(*instance(), kLocale, QStringLiteral("units"), units.toIdString());
    // Emitted after the write, so a slot that calls units gets the new value.
    emit instance()->changed();
}

QString Settings::interfaceLanguage()
{
    const QString stored =
        readValue(*instance(), kLocale, QStringLiteral("interfaceLanguage"), QStringLiteral("system")).toString();
    // Checked again here, as the file may hold a code that the setter did not write.
    return normalizedInterfaceLanguage(stored);
}

void Settings::setInterfaceLanguage(const QString &language)
{
    writeValue(*instance(), kLocale, QStringLiteral("interfaceLanguage"), normalizedInterfaceLanguage(language));
    emit instance()->changed();
}

QStringList Settings::supportedInterfaceLanguages()
{
    // "zh" is accepted but comes back from interfaceLanguage as "zh_CN".
    return {QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr"),
            QStringLiteral("it"),     QStringLiteral("es"), QStringLiteral("de"),
            QStringLiteral("ja"),     QStringLiteral("zh"), QStringLiteral("zh_CN")};
}

Settings::PageSizeFamily Settings::preferedPageSizeFamily()
{
    const QString fallback = isUsOrCanadianLocale() ? QStringLiteral("us") : QStringLiteral("iso");
    const QString stored =
        readValue(*instance(), kLocale, QStringLiteral("preferedPageSizeFamily"), fallback).toString();
    // Anything but "iso" reads as US, whatever the locale.
    return stored == QLatin1String("iso") ? ISO : US;
}

void Settings::setPreferedPageSizeFamily(PageSizeFamily family)
{
    writeValue(*instance(), kLocale, QStringLiteral("preferedPageSizeFamily"),
               family == ISO ? QStringLiteral("iso") : QStringLiteral("us"));
    emit instance()->changed();
}

// Search

bool Settings::searchIsoPaperSizes()
{
    // The opposite of the default in searchUsPaperSizes, so with nothing stored one of the two
    // families is searched, chosen by territory.
    return readValue(*instance(), kSearch, QStringLiteral("isoPaperSizes"), !isUsOrCanadianLocale()).toBool();
}

void Settings::setSearchIsoPaperSizes(bool value)
{
    writeValue(*instance(), kSearch, QStringLiteral("isoPaperSizes"), value);
    emit instance()->changed();
}

bool Settings::searchUsPaperSizes()
{
    return readValue(*instance(), kSearch, QStringLiteral("usPaperSizes"), isUsOrCanadianLocale()).toBool();
}

void Settings::setSearchUsPaperSizes(bool value)
{
    writeValue(*instance(), kSearch, QStringLiteral("usPaperSizes"), value);
    emit instance()->changed();
}

bool Settings::searchOtherPaperSizes()
{
    return readValue(*instance(), kSearch, QStringLiteral("otherPaperSizes"), true).toBool();
}

void Settings::setSearchOtherPaperSizes(bool value)
{
    writeValue(*instance(), kSearch, QStringLiteral("otherPaperSizes"), value);
    emit instance()->changed();
}

bool Settings::searchAllCategories()
{
    return readValue(*instance(), kSearch, QStringLiteral("allCategories"), true).toBool();
}

void Settings::setSearchAllCategories(bool value)
{
    writeValue(*instance(), kSearch, QStringLiteral("allCategories"), value);
    emit instance()->changed();
}

QStringList Settings::searchCategoryList()
{
    return readValue(*instance(), kSearch, QStringLiteral("categoryList"), QStringList()).toStringList();
}

void Settings::setSearchCategoryList(const QStringList &categoryIds)
{
    writeValue(*instance(), kSearch, QStringLiteral("categoryList"), categoryIds);
    emit instance()->changed();
}

// Recent

QString Settings::recentPrinter()
{
    Settings &store = *instance();
    store.beginGroup(kRecent);
    // The system's default printer is only asked for when nothing is stored.
    const QString key = QStringLiteral("printer");
    // Checks for the key and not for a name, so a stored empty name is returned as it is.
    const QString printer = store.contains(key) ? store.value(key).toString()
                                                : QPrinterInfo::defaultPrinterName();
    store.endGroup();
    return printer;
}

void Settings::setRecentPrinter(const QString &printerName)
{
    // Emits no changed signal; writeValue still schedules the write.
    writeValue(*instance(), kRecent, QStringLiteral("printer"), printerName);
}

QStringList Settings::recentTemplateList()
{
    return readValue(*instance(), kRecent, QStringLiteral("templates"), QStringList()).toStringList();
}

void Settings::addToRecentTemplateList(const QString &templateName)
{
    addToRecentList(*instance(), QStringLiteral("templates"), templateName, kMaxRecentTemplates);
}

QStringList Settings::recentFileList()
{
    return readValue(*instance(), kRecent, QStringLiteral("files"), QStringList()).toStringList();
}

void Settings::addToRecentFileList(const QString &fileName)
{
    addToRecentList(*instance(), QStringLiteral("files"), fileName, kMaxRecentFiles);
}

void Settings::removeFromRecentFileList(const QString &fileName)
{
    Settings &store = *instance();
    store.beginGroup(kRecent);
    QStringList list = store.value(QStringLiteral("files")).toStringList();
    list.removeAll(fileName);
    store.setValue(QStringLiteral("files"), list);
    store.endGroup();
    emit store.changed();
}

int Settings::maxRecentFiles()
{
    return kMaxRecentFiles;
}

// Grid

Distance Settings::gridSpacing()
{
    // 9 pt are 9/72 = 0.125 inch, an even step on an inch scale; elsewhere the default is 5 mm.
    const QString fallback = isUsImperialLocale() ? Distance::pt(9).toString(Units::IN)
                                                  : Distance::mm(5).toString(Units::MM);
    return Distance::fromString(readValue(*instance(), kGrid, QStringLiteral("spacing"), fallback).toString());
}

void Settings::setGridSpacing(Distance spacing)
{
    const Units current = units();
    // Stored in the units in force now; a later change of units leaves this text as it is.
    writeValue(*instance(), kGrid, QStringLiteral("spacing"), spacing.toString(current));
    emit instance()->changed();
}

void Settings::resetGridSpacing()
{
    // Without the key gridSpacing returns its locale default again; writing the present default
    // instead would pin it.
    removeValue(*instance(), kGrid, QStringLiteral("spacing"));
    emit instance()->changed();
}

int Settings::gridSubdivisionCount()
{
    return boundedSubdivisions(
        readValue(*instance(), kGrid, QStringLiteral("subdivisions"), kDefaultSubdivisions).toInt());
}

void Settings::setGridSubdivisionCount(int count)
{
    writeValue(*instance(), kGrid, QStringLiteral("subdivisions"), boundedSubdivisions(count));
    emit instance()->changed();
}

void Settings::resetGridSubdivisionCount()
{
    removeValue(*instance(), kGrid, QStringLiteral("subdivisions"));
    emit instance()->changed();
}

Settings::GridOrigin Settings::gridOrigin()
{
    const QString stored = readValue(*instance(), kGrid, QStringLiteral("origin"), QStringLiteral("top_left")).toString();
    return stored == QLatin1String("top_left") ? TOP_LEFT : CENTER;
}

void Settings::setGridOrigin(GridOrigin origin)
{
    writeValue(*instance(), kGrid, QStringLiteral("origin"),
               origin == CENTER ? QStringLiteral("center") : QStringLiteral("top_left"));
    emit instance()->changed();
}

// Template picker

QListView::ViewMode Settings::templatePickerMode()
{
    const QString stored =
        readValue(*instance(), kTemplatePicker, QStringLiteral("viewMode"), QStringLiteral("icon")).toString();
    // Only "icon" gives icon mode; other text falls to the list.
    return stored == QLatin1String("icon") ? QListView::IconMode : QListView::ListMode;
}

void Settings::setTemplatePickerMode(QListView::ViewMode mode)
{
    writeValue(*instance(), kTemplatePicker, QStringLiteral("viewMode"),
               mode == QListView::IconMode ? QStringLiteral("icon") : QStringLiteral("list"));
    emit instance()->changed();
}

// Soft proof

bool Settings::softProofPreviewEnabled()
{
    return readValue(*instance(), kColorManagement, QStringLiteral("softProofPreviewEnabled"), false).toBool();
}

void Settings::setSoftProofPreviewEnabled(bool enabled)
{
    writeValue(*instance(), kColorManagement, QStringLiteral("softProofPreviewEnabled"), enabled);
    emit instance()->changed();
}

QString Settings::softProofSourceIccPath()
{
    return readValue(*instance(), kColorManagement, QStringLiteral("softProofSourceIccPath"), QString()).toString();
}

void Settings::setSoftProofSourceIccPath(const QString &path)
{
    writeValue(*instance(), kColorManagement, QStringLiteral("softProofSourceIccPath"), path);
    emit instance()->changed();
}

QString Settings::softProofDestinationIccPath()
{
    return readValue(*instance(), kColorManagement, QStringLiteral("softProofDestinationIccPath"), QString())
        .toString();
}

void Settings::setSoftProofDestinationIccPath(const QString &path)
{
    writeValue(*instance(), kColorManagement, QStringLiteral("softProofDestinationIccPath"), path);
    emit instance()->changed();
}

bool Settings::softProofBlackPointCompensation()
{
    return readValue(*instance(), kColorManagement, QStringLiteral("softProofBlackPointCompensation"), true)
        .toBool();
}

void Settings::setSoftProofBlackPointCompensation(bool enabled)
{
    writeValue(*instance(), kColorManagement, QStringLiteral("softProofBlackPointCompensation"), enabled);
    emit instance()->changed();
}

QString Settings::softProofRenderingIntent()
{
    // Checked on reading too, so a name that the colour management does not support is replaced by
    // the default.
    return validRenderingIntent(
        readValue(*instance(), kColorManagement, QStringLiteral("softProofRenderingIntent"), kDefaultRenderingIntent)
            .toString());
}

void Settings::setSoftProofRenderingIntent(const QString &intent)
{
    writeValue(*instance(), kColorManagement, QStringLiteral("softProofRenderingIntent"),
               validRenderingIntent(intent));
    emit instance()->changed();
}

// Prepress

Distance Settings::prepressBleed()
{
    return distanceSetting(*instance(), kPrepress, QStringLiteral("bleed"), Distance::mm(2));
}

void Settings::setPrepressBleed(Distance bleed)
{
    // A negative bleed is stored as zero; margin and safety are treated alike.
    setDistanceSetting(*instance(), kPrepress, QStringLiteral("bleed"), max(bleed, Distance::pt(0)));
}

Distance Settings::prepressMargin()
{
    return distanceSetting(*instance(), kPrepress, QStringLiteral("margin"), Distance::mm(3));
}

void Settings::setPrepressMargin(Distance margin)
{
    setDistanceSetting(*instance(), kPrepress, QStringLiteral("margin"), max(margin, Distance::pt(0)));
}

Distance Settings::prepressSafety()
{
    return distanceSetting(*instance(), kPrepress, QStringLiteral("safety"), Distance::mm(2));
}

void Settings::setPrepressSafety(Distance safety)
{
    setDistanceSetting(*instance(), kPrepress, QStringLiteral("safety"), max(safety, Distance::pt(0)));
}

} // namespace vestra::model
