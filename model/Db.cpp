/*
 * Keeps process-wide tables of papers, categories, vendors and templates in static members, filled
 * from XML files by init(). System templates live in a list with a name-to-position index, user
 * templates in a map by name; templates() merges both into a cached sorted list, which changes to
 * either table mark as stale. Saving a user template writes its file first and updates the table
 * after that succeeds. Look-ups return copies, or a default object and a warning when nothing
 * matches.
 */
#include "model/Db.h"

#include "model/FileUtil.h"
#include "model/GenericTemplate.h"
#include "model/Settings.h"
#include "model/StrUtil.h"
#include "model/XmlCategoryParser.h"
#include "model/XmlPaperParser.h"
#include "model/XmlFile.h"
#include "model/XmlTemplateCreator.h"
#include "model/XmlTemplateParser.h"
#include "model/XmlUtil.h"
#include "model/XmlVendorParser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace vestra::model {

// The lists keep the order of registration, while the maps hold copies for look-up by id or name.
// registerPaper() fills all five together, so they must not be changed one at a time.
QList<Paper> Db::mPapers;
QMap<QString, Paper> Db::mPapersIdMap;
QMap<QString, Paper> Db::mPapersNameMap;
QStringList Db::mPaperIds;
QStringList Db::mPaperNames;

QList<Category> Db::mCategories;
QMap<QString, Category> Db::mCategoriesIdMap;
QMap<QString, Category> Db::mCategoriesNameMap;
QStringList Db::mCategoryIds;
QStringList Db::mCategoryNames;

// Vendors have no id; the name is their unique key.
QList<Vendor> Db::mVendors;
QMap<QString, Vendor> Db::mVendorsNameMap;
QStringList Db::mVendorNames;

QList<Template> Db::mTemplates;
// Maps a template name to its position in mTemplates. Whatever reorders or removes list entries
// must rebuild this index, or look-ups return a different template.
QHash<QString, qsizetype> Db::mTemplatesNameMap;
// Holds whole templates, not positions. Names are checked against the system index before they are
// inserted here, because look-ups try the system templates first.
QMap<QString, Template> Db::mUserTemplatesNameMap;

// Cache for templates(), meaningful only while the flag below is true. Code that changes
// mTemplates or the user map has to clear the flag.
QList<Template> Db::mSortedTemplates;
bool Db::mSortedTemplatesValid = false;

namespace {

// Positions of the names in the order of a stable sort with the part-number
// ordering. The names are upper-cased once up front: the ordering ignores
// case, so each comparison then has nothing left to convert.
std::vector<qsizetype> partNameOrder(std::vector<QString> names)
{
    // The vector was passed by value, so the upper-casing stays within this function and the
    // templates keep their spelling.
    for (QString &name : names)
        name = name.toUpper();
    // Sorts positions instead of names: entry k of the result is the old position of the name that
    // belongs at k. For {"B 2", "A 1"}, with A ordered before B, the result is {1, 0}.
    std::vector<qsizetype> order(names.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    // Positions start in ascending order, so the stable sort leaves names that compare equal in
    // their input order.
    std::stable_sort(order.begin(), order.end(), [&names](qsizetype a, qsizetype b) {
        return StrUtil::comparePartNames(names[a], names[b]) < 0;
    });
    return order;
}

const QStringList kTemplateFilePatterns = {QStringLiteral("*-templates.xml"),
                                           QStringLiteral("*.template")};

QStringList templateFiles(const QDir &dir)
{
    QDir d(dir);
    // CaseSensitive applies to the name patterns, so a file ending in ".TEMPLATE" is not picked
    // up.
    d.setFilter(QDir::Files | QDir::CaseSensitive);
    d.setNameFilters(kTemplateFilePatterns);
    // Files come in directory order. The order of templates does not depend on it later: system
    // templates are sorted after reading, and the user map is ordered by name.
    d.setSorting(QDir::Unsorted);
    QStringList files;
    const QStringList names = d.entryList();
    for (const QString &name : names)
        files << d.absoluteFilePath(name);
    return files;
}

// Reads every file of the folder named exactly `wanted` with the parser and
// hands each record to `add`, in file order.
template<typename Parser, typename Add>
void readRecordFiles(const QDir &dir, const QString &wanted, Add add)
{
    // Comparing listed names keeps the match exact in case even on a file system that ignores
    // case. A folder without the file adds nothing.
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        if (name != wanted)
            continue;
        const auto records = Parser().readFile(dir.absoluteFilePath(name));
        for (const auto &record : records)
            add(record);
    }
}

// One part of a user template file name. Characters that could leave the
// folder or are not allowed in file names elsewhere are written as "%XX";
// so is "%" itself, and "_" in the brand, so that brand and part can always
// be told apart and two templates never share a name.
QString fileNamePiece(const QString &text, bool escapeUnderscore)
{
    // Includes "%" because it introduces an escape; left as it is, a literal "%2F" in a name would
    // look the same as an escaped slash.
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|%");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Control characters below 0x20 and 0x7f are escaped as well, while characters outside
        // this set, accented letters among them, pass unchanged.
        const bool escape = c.unicode() < 0x20 || c.unicode() == 0x7f || unsafe.contains(c)
                            || (escapeUnderscore && c == QLatin1Char('_'));
        // In "%%1" the first percent sign stays and "%1" receives two hex digits, so "/" (0x2f)
        // becomes "%2F" and a tab becomes "%09".
        if (escape)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

// Whether a "Template" element of a file describes the template brand/part,
// read the way the template reader reads it. Equivalent declarations are
// never read from user files, so they never match.
bool describes(const QDomElement &node, const QString &brand, const QString &part)
{
    if (node.hasAttribute(QStringLiteral("equiv")))
        return false;
    QString b = XmlUtil::getStringAttr(node, QStringLiteral("brand"), QString());
    QString p = XmlUtil::getStringAttr(node, QStringLiteral("part"), QString());
    // If either attribute is missing, both values are taken from the name instead: "Foo 12 wide"
    // gives brand "Foo" and part "12", and further words are ignored. A name of fewer than two
    // words describes no template.
    if (b.isEmpty() || p.isEmpty()) {
        const QStringList words = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString())
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            return false;
        b = words.at(0);
        p = words.at(1);
    }
    return b == brand && p == part;
}

// Removes the elements of brand/part from a template file and, when given,
// appends a new template; the file is replaced in one step. A file left
// without any element is deleted. False when the file is not a template file
// or cannot be written; it is then left as it was.
bool rewriteTemplateFile(const QString &fileName, const QString &brand, const QString &part,
                         const Template *added)
{
    QDomDocument doc;
    if (!readXmlFile(fileName, doc))
        return false;
    QDomElement root = doc.documentElement();
    // Checked before anything is changed, so an XML file of another kind is left alone.
    if (root.tagName() != QLatin1String("Vestra-templates"))
        return false;

    // Matches are collected before removal, because a removed element loses its link to the next
    // sibling and the walk would stop there.
    QList<QDomElement> matching;
    for (QDomElement e = root.firstChildElement(QStringLiteral("Template")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Template")))
        if (describes(e, brand, part))
            matching << e;
    for (QDomElement &e : matching)
        root.removeChild(e);
    // The new element goes in after the old ones are gone, so a replaced template appears once, at
    // the end of the file.
    if (added)
        XmlTemplateCreator().createTemplateNode(root, *added);

    // Looks for elements of any tag, not just "Template", so a file still holding something else
    // is written back instead of deleted.
    if (root.firstChildElement().isNull())
        return QFile::remove(fileName);
    return writeXmlFile(doc, fileName);
}

// Whether a template file holds "Template" elements other than those of brand/part.
bool holdsOtherTemplates(const QString &fileName, const QString &brand, const QString &part)
{
    // Quietly: a file that cannot be read holds nothing to keep.
    QByteArray bytes;
    // Required by the nesting check as outputs; the position they receive is not used here.
    int line = 0;
    int column = 0;
    QDomDocument doc;
    // The conditions run in order: a read limited in size, then the nesting depth checked on the
    // raw bytes, and only then the DOM. A file that does not exist yet also ends here, which leads
    // writeUserTemplateFile() to create it.
    if (!orvo::files::readRegularFile(fileName, MAX_XML_FILE_BYTES, bytes)
        || !xmlNestingWithinLimit(bytes, MAX_XML_DEPTH, line, column) || !doc.setContent(bytes))
        return false;
    const QDomElement root = doc.documentElement();
    // Equivalent declarations never match in describes(), so they count as other templates and
    // make the file worth keeping.
    for (QDomElement e = root.firstChildElement(QStringLiteral("Template")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Template")))
        if (!describes(e, brand, part))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- start

void Db::init()
{
    // The generic templates created at the end of this sequence are built from the papers read
    // here, so this step has to precede them.
    readPapers();
    readCategories();
    readVendors();
    readTemplates();
    // Runs after the files are read, so a name already taken by a template from a file keeps that
    // template and the generic one is refused.
    createGenericTemplates();
}

// ---------------------------------------------------------------- lists

const QList<Paper> &Db::papers() { return mPapers; }
const QStringList &Db::paperIds() { return mPaperIds; }
const QStringList &Db::paperNames() { return mPaperNames; }
const QList<Category> &Db::categories() { return mCategories; }
const QStringList &Db::categoryIds() { return mCategoryIds; }
const QStringList &Db::categoryNames() { return mCategoryNames; }
const QList<Vendor> &Db::vendors() { return mVendors; }
const QStringList &Db::vendorNames() { return mVendorNames; }

QList<Template> Db::templates()
{
    // The list is rebuilt on the first call after a change; later calls return the cached one.
    if (!mSortedTemplatesValid) {
        // Pointers avoid copying templates before their order is known. They stay valid because
        // neither container changes until the copies are made below.
        std::vector<const Template *> all;
        all.reserve(mTemplates.size() + mUserTemplatesNameMap.size());
        for (const Template &t : std::as_const(mTemplates))
            all.push_back(&t);
        // User templates follow the system ones, so the stable sort puts a system template first
        // where two names compare equal.
        for (const Template &t : std::as_const(mUserTemplatesNameMap))
            all.push_back(&t);
        std::vector<QString> names;
        names.reserve(all.size());
        for (const Template *t : all)
            names.push_back(t->name());
        QList<Template> list;
        list.reserve(qsizetype(all.size()));
        for (qsizetype i : partNameOrder(std::move(names)))
            list.append(*all[i]);
        // The flag is set only after the finished list is in place.
        mSortedTemplates = std::move(list);
        mSortedTemplatesValid = true;
    }
    // Returned by value, which is cheap with Qt's implicit sharing. A list already handed out
    // keeps its content when the cache is rebuilt.
    return mSortedTemplates;
}

// Looks the name up in both tables and tests the sorted list against it. The template itself is
// left out by name, and an unknown name gives an empty list.
QStringList Db::getNameListOfSimilarTemplates(const QString &name)
{
    QStringList names;
    const Template tmplate = lookupTemplateFromName(name);
    if (tmplate.isNull()) {
        qWarning() << "Unknown template name: " << name;
        return names;
    }
    const QList<Template> all = templates();
    for (const Template &other : all)
        if (other.name() != tmplate.name() && tmplate.isSimilarTo(other))
            names << other.name();
    return names;
}

// ---------------------------------------------------------------- tests

bool Db::isPaperIdKnown(const QString &id)
{
    return mPapersIdMap.contains(id);
}

bool Db::isCategoryIdKnown(const QString &id)
{
    return mCategoriesIdMap.contains(id);
}

bool Db::isVendorNameKnown(const QString &name)
{
    return mVendorsNameMap.contains(name);
}

// "System" here means whatever is in mTemplates, including templates from the manual user folder
// and the generic ones made from papers.
bool Db::isSystemTemplateKnown(const QString &brand, const QString &part)
{
    return mTemplatesNameMap.contains(Template::brandPartToName(brand, part));
}

bool Db::isUserTemplateKnown(const QString &brand, const QString &part)
{
    return mUserTemplatesNameMap.contains(Template::brandPartToName(brand, part));
}

// Covers both tables, and is the test that keeps one name from being registered twice.
bool Db::isTemplateKnown(const QString &brand, const QString &part)
{
    const QString name = Template::brandPartToName(brand, part);
    return mTemplatesNameMap.contains(name) || mUserTemplatesNameMap.contains(name);
}

// ---------------------------------------------------------------- look-ups

Paper Db::lookupPaperFromId(const QString &id)
{
    // An empty id gets its own warning and skips the map; both failures hand back a default Paper,
    // which callers have to recognise themselves.
    if (id.isEmpty()) {
        qWarning() << "NULL paper id.";
        return Paper();
    }
    const auto it = mPapersIdMap.constFind(id);
    if (it == mPapersIdMap.cend()) {
        qWarning() << "Unknown paper ID: " << id;
        return Paper();
    }
    return *it;
}

Paper Db::lookupPaperFromName(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << "NULL paper name.";
        return Paper();
    }
    const auto it = mPapersNameMap.constFind(name);
    if (it == mPapersNameMap.cend()) {
        qWarning() << "Unknown paper name: " << name;
        return Paper();
    }
    return *it;
}

// Goes through the id look-up, so an unknown id produces its warning and then the name of a
// default Paper.
QString Db::lookupPaperNameFromId(const QString &id)
{
    return lookupPaperFromId(id).name();
}

QString Db::lookupPaperIdFromName(const QString &name)
{
    return lookupPaperFromName(name).id();
}

Category Db::lookupCategoryFromId(const QString &id)
{
    if (id.isEmpty()) {
        qWarning() << "NULL category id.";
        return Category();
    }
    const auto it = mCategoriesIdMap.constFind(id);
    if (it == mCategoriesIdMap.cend()) {
        qWarning("Unknown category ID: \"%s\".", qUtf8Printable(id));
        return Category();
    }
    return *it;
}

Category Db::lookupCategoryFromName(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << "NULL category name.";
        return Category();
    }
    const auto it = mCategoriesNameMap.constFind(name);
    if (it == mCategoriesNameMap.cend()) {
        qWarning("Unknown category name: \"%s\".", qUtf8Printable(name));
        return Category();
    }
    return *it;
}

// An unknown id yields an empty string, because a default Category has an empty id and name.
QString Db::lookupCategoryNameFromId(const QString &id)
{
    return lookupCategoryFromId(id).name();
}

QString Db::lookupCategoryIdFromName(const QString &name)
{
    return lookupCategoryFromName(name).id();
}

Vendor Db::lookupVendorFromName(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << "NULL vendor name.";
        return Vendor();
    }
    const auto it = mVendorsNameMap.constFind(name);
    if (it == mVendorsNameMap.cend()) {
        qWarning() << "Unknown vendor name: " << name;
        return Vendor();
    }
    return *it;
}

// An unknown vendor gives the URL of a default Vendor, after the warning from the look-up.
QString Db::lookupVendorUrlFromName(const QString &name)
{
    return lookupVendorFromName(name).url();
}

Template Db::lookupTemplateFromName(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << "NULL template name.";
        return Template();
    }
    // The index yields a position, not a template, so it has to be in step with mTemplates when
    // this runs.
    const auto system = mTemplatesNameMap.constFind(name);
    if (system != mTemplatesNameMap.cend())
        return mTemplates.at(*system);
    const auto user = mUserTemplatesNameMap.constFind(name);
    if (user != mUserTemplatesNameMap.cend())
        return *user;
    qWarning() << "Unknown template name: " << name;
    return Template();
}

// Joins brand and part into the name used as key, then searches system before user templates as
// the look-up by name does. An empty brand or part is refused before a key is formed.
Template Db::lookupTemplateFromBrandPart(const QString &brand, const QString &part)
{
    if (brand.isEmpty() || part.isEmpty()) {
        qWarning() << "NULL template brand and/or part.";
        return Template();
    }
    const QString name = Template::brandPartToName(brand, part);
    const auto system = mTemplatesNameMap.constFind(name);
    if (system != mTemplatesNameMap.cend())
        return mTemplates.at(*system);
    const auto user = mUserTemplatesNameMap.constFind(name);
    if (user != mUserTemplatesNameMap.cend())
        return *user;
    qWarning() << "Unknown template brand, part: " << brand << ", " << part;
    return Template();
}

// Searches the user map alone, so a system template is reported as unknown here. Deletion relies
// on this to leave built-in templates untouched.
Template Db::lookupUserTemplateFromBrandPart(const QString &brand, const QString &part)
{
    if (brand.isEmpty() || part.isEmpty()) {
        qWarning() << "NULL template brand and/or part.";
        return Template();
    }
    const auto it = mUserTemplatesNameMap.constFind(Template::brandPartToName(brand, part));
    if (it == mUserTemplatesNameMap.cend()) {
        qWarning() << "Unknown user template brand, part: " << brand << ", " << part;
        return Template();
    }
    return *it;
}

// ---------------------------------------------------------------- user templates

QString Db::userTemplateFileName(const QString &brand, const QString &part)
{
    const QString name = fileNamePiece(brand, true) + QLatin1Char('_') + fileNamePiece(part, false)
                         + QStringLiteral(".template");
    return FileUtil::userTemplatesDir().absoluteFilePath(name);
}

namespace {

// The error text is optional; callers may pass a null pointer when they need just the result.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Writes the template into its user file; a hand-made file of that name may
// hold further templates, which are kept.
bool writeUserTemplateFile(const Template &tmplate, const QString &fileName)
{
    // With other templates in the file, the old element of this brand and part is swapped for the
    // new one. Otherwise the file is written from scratch, which also covers the first save.
    return holdsOtherTemplates(fileName, tmplate.brand(), tmplate.part())
               ? rewriteTemplateFile(fileName, tmplate.brand(), tmplate.part(), &tmplate)
               : XmlTemplateCreator().writeTemplate(tmplate, fileName);
}

QString writeFailedText(const QString &fileName)
{
    return QCoreApplication::translate("Db", "The file \"%1\" could not be written.")
        .arg(QDir::toNativeSeparators(fileName));
}

} // namespace

// Registers a template whose file has just been written. An older entry of the same name is
// replaced, which is how replaceUserTemplate() updates the table.
void Db::storeUserTemplate(const Template &tmplate, const QString &fileName)
{
    // A copy is needed because the file name and the user flag are set on it, while the caller's
    // template stays as it was.
    Template stored = tmplate;
    stored.setFileName(fileName);
    stored.setIsUserDefined(true);
    mUserTemplatesNameMap.insert(stored.name(), stored);
    mSortedTemplatesValid = false;
    Settings::addToRecentTemplateList(stored.name());
}

bool Db::registerUserTemplate(const Template &tmplate, QString *error)
{
    // A name taken in either table is refused before the disk is touched.
    if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
        qWarning() << "Duplicate template name: " << tmplate.name();
        setError(error, QCoreApplication::translate(
                            "Db", "A product template named \"%1\" already exists.")
                            .arg(tmplate.name()));
        return false;
    }

    const QString fileName = userTemplateFileName(tmplate.brand(), tmplate.part());
    // Writing comes before storing, so a failed write leaves the tables, the cache and the recent
    // list unchanged.
    if (!writeUserTemplateFile(tmplate, fileName)) {
        qWarning() << "Problem writing user template" << fileName;
        setError(error, writeFailedText(fileName));
        return false;
    }
    storeUserTemplate(tmplate, fileName);
    return true;
}

// Overwrites a user template or adds one that is not yet known; unlike registerUserTemplate(), it
// accepts an existing user name. Names in the system table are refused.
bool Db::replaceUserTemplate(const Template &tmplate, QString *error)
{
    if (isSystemTemplateKnown(tmplate.brand(), tmplate.part())) {
        qWarning() << "Not a user defined template:" << tmplate.name();
        setError(error, QCoreApplication::translate(
                            "Db", "\"%1\" is a built-in product template.")
                            .arg(tmplate.name()));
        return false;
    }
    const QString fileName = userTemplateFileName(tmplate.brand(), tmplate.part());
    // The known template may come from a file with a different, hand-chosen name. Writing to the
    // standard name would then leave two files declaring the same template, so the call is refused
    // and the message names the file in use.
    const auto known = mUserTemplatesNameMap.constFind(tmplate.name());
    if (known != mUserTemplatesNameMap.cend()
        && QFileInfo(known->fileName()).absoluteFilePath() != QFileInfo(fileName).absoluteFilePath()) {
        qWarning() << "Duplicate template name: " << tmplate.name();
        setError(error, QCoreApplication::translate(
                            "Db", "A product template named \"%1\" is already read from \"%2\".")
                            .arg(tmplate.name(), QDir::toNativeSeparators(known->fileName())));
        return false;
    }
    if (!writeUserTemplateFile(tmplate, fileName)) {
        qWarning() << "Problem writing user template" << fileName;
        setError(error, writeFailedText(fileName));
        return false;
    }
    storeUserTemplate(tmplate, fileName);
    return true;
}

bool Db::deleteUserTemplateByBrandPart(const QString &brand, const QString &part)
{
    // This copy outlives the map entry removed below, and its file name is still needed after
    // that.
    const Template tmplate = lookupUserTemplateFromBrandPart(brand, part);
    if (tmplate.isNull() || !tmplate.isUserDefined()) {
        qWarning() << "Not a user defined template:" << tmplate.name();
        return false;
    }
    mUserTemplatesNameMap.remove(tmplate.name());
    mSortedTemplatesValid = false;
    // Only this template leaves its file; a shared file keeps the others.
    if (QFile::exists(tmplate.fileName()))
        rewriteTemplateFile(tmplate.fileName(), tmplate.brand(), tmplate.part(), nullptr);
    return true;
}

// ---------------------------------------------------------------- reading

void Db::readPapers()
{
    readPapersFromDir(FileUtil::systemTemplatesDir());
}

void Db::readPapersFromDir(const QDir &dir)
{
    // Records pass one by one through registerPaper(), which applies the duplicate check.
    readRecordFiles<XmlPaperParser>(dir, QStringLiteral("paper-sizes.xml"),
                                    [](const Paper &paper) { registerPaper(paper); });
}

// The first paper with a given id wins and later ones are skipped with a warning. Uniqueness is
// judged by id, not by name.
void Db::registerPaper(const Paper &paper)
{
    if (isPaperIdKnown(paper.id())) {
        qWarning() << "Duplicate paper ID: " << paper.id();
        return;
    }
    mPapers.append(paper);
    mPapersNameMap.insert(paper.name(), paper);
    mPapersIdMap.insert(paper.id(), paper);
    mPaperIds.append(paper.id());
    mPaperNames.append(paper.name());
}

void Db::readCategories()
{
    readCategoriesFromDir(FileUtil::systemTemplatesDir());
}

void Db::readCategoriesFromDir(const QDir &dir)
{
    readRecordFiles<XmlCategoryParser>(dir, QStringLiteral("categories.xml"),
                                       [](const Category &c) { registerCategory(c); });
}

// Follows the same rule as papers: the id decides, the first one stays, and the list, both maps
// and the id and name lists grow together.
void Db::registerCategory(const Category &category)
{
    if (isCategoryIdKnown(category.id())) {
        qWarning() << "Duplicate category ID: " << category.id();
        return;
    }
    mCategories.append(category);
    mCategoriesNameMap.insert(category.name(), category);
    mCategoriesIdMap.insert(category.id(), category);
    mCategoryIds.append(category.id());
    mCategoryNames.append(category.name());
}

void Db::readVendors()
{
    readVendorsFromDir(FileUtil::systemTemplatesDir());
}

void Db::readVendorsFromDir(const QDir &dir)
{
    readRecordFiles<XmlVendorParser>(dir, QStringLiteral("vendors.xml"),
                                     [](const Vendor &vendor) { registerVendor(vendor); });
}

// With no id to compare, a vendor is a duplicate when its name is already registered.
void Db::registerVendor(const Vendor &vendor)
{
    if (isVendorNameKnown(vendor.name())) {
        qWarning() << "Duplicate vendor name: " << vendor.name();
        return;
    }
    mVendors.append(vendor);
    mVendorsNameMap.insert(vendor.name(), vendor);
    mVendorNames.append(vendor.name());
}

// System and manual templates share one table and are sorted together once both folders are read.
// User templates come last, so one that repeats a product name is the one skipped.
void Db::readTemplates()
{
    readTemplatesFromDir(FileUtil::systemTemplatesDir());
    readTemplatesFromDir(FileUtil::manualUserTemplatesDir());
    sortSystemTemplates();
    readUserTemplatesFromDir(FileUtil::userTemplatesDir());
}

void Db::sortSystemTemplates()
{
    // Names are gathered separately because partNameOrder() consumes its vector, while the
    // templates must stay in place until their new order is known.
    std::vector<QString> names;
    names.reserve(mTemplates.size());
    for (const Template &t : std::as_const(mTemplates))
        names.push_back(t.name());
    QList<Template> sorted;
    sorted.reserve(mTemplates.size());
    // The order holds each position exactly once, so no template is moved from twice.
    for (qsizetype i : partNameOrder(std::move(names)))
        sorted.append(std::move(mTemplates[i]));
    mTemplates = std::move(sorted);
    // The old positions no longer apply after the sort, so the index is rebuilt before any look-up
    // by name.
    indexSystemTemplates();
    mSortedTemplatesValid = false;
}

void Db::indexSystemTemplates()
{
    mTemplatesNameMap.clear();
    mTemplatesNameMap.reserve(mTemplates.size());
    for (qsizetype i = 0; i < mTemplates.size(); ++i)
        mTemplatesNameMap.insert(mTemplates.at(i).name(), i);
}

void Db::readTemplatesFromDir(const QDir &dir)
{
    // Each file is parsed once for both passes: first its plain templates
    // are registered, then its equivalents, which may refer to them.
    for (const QString &file : templateFiles(dir)) {
        // One parser and one document serve both passes; a file whose root cannot be read is
        // skipped and the loop goes on with the next.
        XmlTemplateParser parser;
        QDomDocument doc;
        const QDomElement root = parser.readRootNode(file, doc);
        if (root.isNull())
            continue;
        // These must be registered before the second pass is parsed, not merely before its results
        // are registered.
        QList<Template> plain = parser.parseRootNode(root, file, XmlTemplateParser::PASS_BASE);
        for (Template &tmplate : plain)
            registerTemplate(std::move(tmplate));
        QList<Template> equivs = parser.parseRootNode(root, file, XmlTemplateParser::PASS_EQUIV);
        for (Template &tmplate : equivs)
            registerTemplate(std::move(tmplate));
    }
}

void Db::readUserTemplatesFromDir(const QDir &dir)
{
    // What is on disk is registered as it is; nothing is written back.
    for (const QString &file : templateFiles(dir)) {
        const QList<Template> found = XmlTemplateParser().readFile(file);
        for (const Template &tmplate : found) {
            // The first template of a name wins, whether it came from a system file or from an
            // earlier user file.
            if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
                qWarning() << "Duplicate template name: " << tmplate.name();
                continue;
            }
            Template stored = tmplate;
            // Records the file it was really read from, which may differ from the standard name.
            // Deletion edits that file, and replaceUserTemplate() compares against it.
            stored.setFileName(file);
            stored.setIsUserDefined(true);
            mUserTemplatesNameMap.insert(stored.name(), stored);
            mSortedTemplatesValid = false;
            Settings::addToRecentTemplateList(stored.name());
        }
    }
}

// Copies the template and hands the copy to the moving overload, so the duplicate check and the
// indexing exist once.
void Db::registerTemplate(const Template &tmplate)
{
    registerTemplate(Template(tmplate));
}

void Db::registerTemplate(Template &&tmplate)
{
    if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
        qWarning() << "Duplicate template name: " << tmplate.name();
        return;
    }
    // The size before the append is the position the template will get: with 5 entries it is 5.
    // The name must be read before the move on the next line, which may leave the template empty.
    mTemplatesNameMap.insert(tmplate.name(), mTemplates.size());
    mTemplates.append(std::move(tmplate));
    mSortedTemplatesValid = false;
}

// An envelope gets one template, any other paper four: full page, two halves layouts and quarters.
// They are appended after the sort, so mTemplates is no longer in name order as a whole;
// templates() sorts again for its callers.
void Db::createGenericTemplates()
{
    for (const Paper &paper : std::as_const(mPapers)) {
        if (paper.type() == Paper::ENVELOPE) {
            registerTemplate(GenericTemplate::envelope(paper));
        } else {
            registerTemplate(GenericTemplate::fullPage(paper));
            registerTemplate(GenericTemplate::halfPage1x2(paper));
            registerTemplate(GenericTemplate::halfPage2x1(paper));
            registerTemplate(GenericTemplate::quarterPage2x2(paper));
        }
    }
}

// ---------------------------------------------------------------- dumps

void Db::printKnownPapers()
{
    qDebug() << "KNOWN PAPERS:";
    for (const Paper &p : std::as_const(mPapers))
        qDebug() << "paper " << "id=" << p.id() << ", " << "name=" << p.name() << ", "
                 << "width=" << p.width().pt() << "pts, " << "height=" << p.height().pt()
                 << "pts, " << "pwg_class=" << p.pwgClass() << "type=" << int(p.type());
    // A qDebug() with nothing streamed ends the dump with an empty line.
    qDebug();
}

void Db::printKnownCategories()
{
    qDebug() << "KNOWN CATEGORIES:";
    for (const Category &c : std::as_const(mCategories))
        qDebug() << "category " << "id=" << c.id() << ", " << "name=" << c.name();
    qDebug();
}

void Db::printKnownVendors()
{
    qDebug() << "KNOWN VENDORS:";
    for (const Vendor &v : std::as_const(mVendors))
        qDebug() << "vendor " << "name='" << v.name() << ", " << "url='" << v.url();
    qDebug();
}

// Lists mTemplates in its stored order, so user templates do not appear and generic ones come
// after those read from files.
void Db::printKnownTemplates()
{
    qDebug() << "KNOWN TEMPLATES:";
    for (const Template &t : std::as_const(mTemplates))
        qDebug() << "template " << "brand=" << t.brand() << ", " << "part=" << t.part() << ", "
                 << "description=" << t.description();
    qDebug();
}

} // namespace vestra::model
