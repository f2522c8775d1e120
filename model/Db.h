#pragma once

#include "model/Category.h"
#include "model/Paper.h"
#include "model/Template.h"
#include "model/Vendor.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QMap>
#include <QStringList>

namespace vestra::model {

// The process-wide catalogue of papers, categories, vendors and templates,
// filled once by init() from the template folders. Look-ups hand out copies.
class Db
{
public:
    Db() = delete;

    static void init();

    static const QList<Paper> &papers();
    static const QStringList &paperIds();
    static const QStringList &paperNames();
    static const QList<Category> &categories();
    static const QStringList &categoryIds();
    static const QStringList &categoryNames();
    static const QList<Vendor> &vendors();
    static const QStringList &vendorNames();
    // All system and user templates, ordered by part number. The list is
    // kept between calls and shared with the caller, so asking is cheap.
    static QList<Template> templates();
    static QStringList getNameListOfSimilarTemplates(const QString &name);

    static bool isPaperIdKnown(const QString &id);
    static bool isCategoryIdKnown(const QString &id);
    static bool isVendorNameKnown(const QString &name);
    static bool isSystemTemplateKnown(const QString &brand, const QString &part);
    static bool isUserTemplateKnown(const QString &brand, const QString &part);
    static bool isTemplateKnown(const QString &brand, const QString &part);

    static Paper lookupPaperFromId(const QString &id);
    static Paper lookupPaperFromName(const QString &name);
    static QString lookupPaperNameFromId(const QString &id);
    static QString lookupPaperIdFromName(const QString &name);
    static Category lookupCategoryFromId(const QString &id);
    static Category lookupCategoryFromName(const QString &name);
    static QString lookupCategoryNameFromId(const QString &id);
    static QString lookupCategoryIdFromName(const QString &name);
    static Vendor lookupVendorFromName(const QString &name);
    static QString lookupVendorUrlFromName(const QString &name);
    static Template lookupTemplateFromName(const QString &name);
    static Template lookupTemplateFromBrandPart(const QString &brand, const QString &part);
    static Template lookupUserTemplateFromBrandPart(const QString &brand, const QString &part);

    // The file of a user template: always directly inside the user templates
    // folder, whatever the brand and part hold.
    static QString userTemplateFileName(const QString &brand, const QString &part);
    // Saves a template the user made and registers it; false when it is
    // already known or cannot be written, with the reason in *error.
    static bool registerUserTemplate(const Template &tmplate, QString *error = nullptr);
    // Writes the template over the user template of the same brand and part
    // and only then registers it in place of the old entry. False, changing
    // nothing, when the write fails or the name belongs to a built-in product
    // or to a user template read from another file.
    static bool replaceUserTemplate(const Template &tmplate, QString *error = nullptr);
    // Removes a user template and takes it out of its file; other templates
    // sharing that file stay. False when it is no user template.
    static bool deleteUserTemplateByBrandPart(const QString &brand, const QString &part);

    static void readPapers();
    static void readPapersFromDir(const QDir &dir);
    static void registerPaper(const Paper &paper);
    static void readCategories();
    static void readCategoriesFromDir(const QDir &dir);
    static void registerCategory(const Category &category);
    static void readVendors();
    static void readVendorsFromDir(const QDir &dir);
    static void registerVendor(const Vendor &vendor);
    static void readTemplates();
    static void readTemplatesFromDir(const QDir &dir);
    // Registers the user templates found on disk without writing anything.
    static void readUserTemplatesFromDir(const QDir &dir);
    static void registerTemplate(const Template &tmplate);
    static void registerTemplate(Template &&tmplate);
    static void createGenericTemplates();

    static void printKnownPapers();
    static void printKnownCategories();
    static void printKnownVendors();
    static void printKnownTemplates();

private:
    static void storeUserTemplate(const Template &tmplate, const QString &fileName);
    static void sortSystemTemplates();
    static void indexSystemTemplates();

    static QList<Paper> mPapers;
    static QMap<QString, Paper> mPapersIdMap;
    static QMap<QString, Paper> mPapersNameMap;
    static QStringList mPaperIds;
    static QStringList mPaperNames;

    static QList<Category> mCategories;
    static QMap<QString, Category> mCategoriesIdMap;
    static QMap<QString, Category> mCategoriesNameMap;
    static QStringList mCategoryIds;
    static QStringList mCategoryNames;

    static QList<Vendor> mVendors;
    static QMap<QString, Vendor> mVendorsNameMap;
    static QStringList mVendorNames;

    static QList<Template> mTemplates;
    // Name to position in mTemplates, so that each template is held once.
    static QHash<QString, qsizetype> mTemplatesNameMap;
    static QMap<QString, Template> mUserTemplatesNameMap;

    // templates() as last built; empty when a registration changed the stores.
    static QList<Template> mSortedTemplates;
    static bool mSortedTemplatesValid;
};

} // namespace vestra::model
