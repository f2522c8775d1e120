#pragma once

#include "model/Distance.h"
#include "model/Units.h"

#include <QListView>
#include <QSettings>
#include <QStringList>
#include <memory>

namespace vestra::model {

// The user's preferences: one store per process, typed static getters with
// locale-dependent defaults and static setters that announce each change
// through `changed`.
//
// The toolkit's settings objects of the process (this one and any other made
// for the application) work on a private copy of the settings file; the file
// itself is read and written only through SettingsFile, so a FIFO, a device,
// a huge file or a link at its name never stops or redirects the program.
class Settings : public QSettings
{
    Q_OBJECT

public:
    enum PageSizeFamily { ISO = 0, US = 1 };
    enum GridOrigin { TOP_LEFT = 0, CENTER = 1 };

    ~Settings() override;

    static void init();
    static bool isInitialized();
    static Settings *instance();

    // The settings file: "<org>/<app>.conf" in the per-user configuration
    // folder.
    static QString filePath();
    // Writes the changes of this process to the settings file now, after
    // taking in changes other programs made to it. Setters do it soon after
    // they run; whoever writes the store through another settings object
    // calls it. It also runs when the application ends.
    static void syncFile();
    // Takes in the settings file when another program changed it.
    static void refreshFile();

    static Units units();
    static void setUnits(const Units &units);

    static QString interfaceLanguage();
    static void setInterfaceLanguage(const QString &language);
    static QStringList supportedInterfaceLanguages();

    static PageSizeFamily preferedPageSizeFamily();
    static void setPreferedPageSizeFamily(PageSizeFamily family);

    static bool searchIsoPaperSizes();
    static void setSearchIsoPaperSizes(bool value);
    static bool searchUsPaperSizes();
    static void setSearchUsPaperSizes(bool value);
    static bool searchOtherPaperSizes();
    static void setSearchOtherPaperSizes(bool value);
    static bool searchAllCategories();
    static void setSearchAllCategories(bool value);
    static QStringList searchCategoryList();
    static void setSearchCategoryList(const QStringList &categoryIds);

    static QString recentPrinter();
    static void setRecentPrinter(const QString &printerName);

    static QStringList recentTemplateList();
    static void addToRecentTemplateList(const QString &templateName);

    static QStringList recentFileList();
    static void addToRecentFileList(const QString &fileName);
    static void removeFromRecentFileList(const QString &fileName);
    static int maxRecentFiles();

    static Distance gridSpacing();
    static void setGridSpacing(Distance spacing);
    static void resetGridSpacing();

    static int gridSubdivisionCount();
    static void setGridSubdivisionCount(int count);
    static void resetGridSubdivisionCount();

    static GridOrigin gridOrigin();
    static void setGridOrigin(GridOrigin origin);

    static QListView::ViewMode templatePickerMode();
    static void setTemplatePickerMode(QListView::ViewMode mode);

    static bool softProofPreviewEnabled();
    static void setSoftProofPreviewEnabled(bool enabled);
    static QString softProofSourceIccPath();
    static void setSoftProofSourceIccPath(const QString &path);
    static QString softProofDestinationIccPath();
    static void setSoftProofDestinationIccPath(const QString &path);
    static bool softProofBlackPointCompensation();
    static void setSoftProofBlackPointCompensation(bool enabled);
    static QString softProofRenderingIntent();
    static void setSoftProofRenderingIntent(const QString &intent);

    static Distance prepressBleed();
    static void setPrepressBleed(Distance bleed);
    static Distance prepressMargin();
    static void setPrepressMargin(Distance margin);
    static Distance prepressSafety();
    static void setPrepressSafety(Distance safety);

signals:
    void changed();

private:
    Settings();

    static std::unique_ptr<Settings> mInstance;
};

} // namespace vestra::model
