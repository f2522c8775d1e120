#pragma once

// Window-free rules of the template and asset library: the catalog file, the
// entry objects of the library tree, labels made from catalog templates,
// inserted assets and the local folder of reusable object assets.

#include "model/Template.h"
#include "plugins-api/PluginRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QByteArrayView>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

namespace vestra {
class UndoRedoModel;
namespace model {
class ColorNode;
class Model;
class ModelBarcodeObject;
class ModelTextObject;
} // namespace model

namespace library {

struct LibraryText
{
    Q_DECLARE_TR_FUNCTIONS(TemplateAssetLibrary)
};

// Translates a text of the library.
QString libraryTr(const char *text);

// The "Type" column's word for an asset's "type": the kinds the library
// knows in the interface language, any other kind as the catalog names it.
QString assetTypeText(const QString &type);

// Files read as data are regular files no larger than these.
constexpr qint64 kMaxCatalogBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxAssetBytes = 64LL * 1024 * 1024;

// Reads a regular file of at most maxBytes whole; false otherwise.
bool readBoundedFile(const QString &path, qint64 maxBytes, QByteArray *bytes);

// ---- Catalog -------------------------------------------------------------

QString catalogRelativePath(); // "library_templates/catalog.json"
// The catalog path in the first folder where something exists at it; empty when none.
QString findCatalogPath(const QStringList &pluginFolders);

enum class CatalogStatus { Ok, NotFound, Unreadable, Invalid };
CatalogStatus readCatalog(const QString &path, QJsonObject *catalog);
// The warning for a failed status (empty for Ok).
QString catalogFailureText(CatalogStatus status, const QString &path);

// ---- Entry objects -------------------------------------------------------

QString jsonString(const QJsonObject &object, const QString &key);
QByteArray storedEntryText(const QJsonObject &entry); // indented JSON
// The long string values at the top level of a JSON object text that stand
// in it verbatim (printable ASCII, no escapes), by key, as spans of the text;
// empty when the text is not laid out plainly enough to tell.
QHash<QString, QByteArrayView> longVerbatimStringValues(QByteArrayView json);
// The same text, copying the values of `known` (the JSON text of long
// verbatim string values equal to the entry's, by key) instead of writing them.
QByteArray storedEntryText(const QJsonObject &entry, const QHash<QString, QByteArrayView> &known);
QJsonObject parseStoredEntry(const QString &stored);  // empty when not an object
QJsonObject parseStoredEntry(const QByteArray &storedUtf8);

bool hasValidPageSize(const QJsonObject &entry);
bool isInsertableEntry(const QJsonObject &entry);
bool isLocalAssetWithFile(const QJsonObject &entry);
bool hasVariables(const QJsonObject &entry);
bool hasSampleData(const QJsonObject &entry);

QStringList entryFacts(const QJsonObject &entry);
QString entrySummary(const QString &catalogText, const QString &typeText,
                     const QJsonObject &entry);
// The details pane for a row's stored text.
QString entryDetails(const QString &storedText);

// The text the search filter looks in, case-folded; built once per row.
QByteArray rowSearchText(const QString &catalogText, const QString &typeText,
                         const QString &industryText, const QByteArray &storedText);
QString searchNeedle(const QString &searchFieldText);
QByteArray foldedNeedle(const QString &needle);
// Whether a row's search text holds the needle, ignoring case.
bool rowMatches(const QByteArray &rowText, const QByteArray &foldedNeedle);

// A row's search text as the filter keeps it: rowSearchText, except that a
// stored text made only of ASCII is not copied but kept as it is (sharing the
// row's bytes) and compared ignoring the case of its letters.
struct RowSearchIndex
{
    QByteArray folded;    // the folded column texts, and the folded stored text when not ASCII
    QByteArray asciiTail; // the stored text as it is when ASCII, else empty
};
RowSearchIndex rowSearchIndex(const QString &catalogText, const QString &typeText,
                              const QString &industryText, const QByteArray &storedText);
// Whether the row's text holds the needle, ignoring case; as rowMatches over rowSearchText.
bool rowMatches(const RowSearchIndex &row, const QByteArray &foldedNeedle);

// ---- Label from a template -----------------------------------------------

// Null when the entry has no usable page size or an empty id.
model::Template libraryLabelTemplate(const QJsonObject &entry);
void addLibraryStarterObjects(model::Model *document, const QJsonObject &entry);

// Lengths in millimetres.
model::ModelTextObject *addStarterTextObject(model::Model *document, double x, double y,
                                             double w, double h, const QString &text,
                                             double fontSize, int fontWeight,
                                             const model::ColorNode &color,
                                             Qt::Alignment hAlign);
model::ModelBarcodeObject *addStarterBarcodeObject(model::Model *document,
                                                   const model::ColorNode &color, double x,
                                                   double y, double w, double h,
                                                   const QString &backendId,
                                                   const QString &styleId, const QString &data,
                                                   bool showText);

// ---- Asset insertion -----------------------------------------------------

QString pictogramSvg(const QString &id); // empty for an unknown id
orvo::plugins::ImportedAsset buildLibraryPictogramAsset(const QJsonObject &entry);
bool isKnownLayoutBlock(const QString &id);
void insertLayoutBlock(model::Model *document, const QJsonObject &entry);
QString assetCardText(const QJsonObject &entry);
void insertAssetCard(model::Model *document, const QJsonObject &entry);

enum class InsertOutcome { Inserted, NoDocument, NoAssetEntry, EmptyPayload };
// Inserts the entry; pictograms go to addImage. The reusable object payload is
// parsed before anything is changed.
InsertOutcome insertLibraryAsset(model::Model *document, UndoRedoModel *undo,
                                 const QJsonObject &entry,
                                 const std::function<void(const orvo::plugins::ImportedAsset &)> &addImage);

// ---- Reusable object assets ----------------------------------------------

extern const char *const kAssetFormat; // "ORVO_REUSABLE_OBJECT_ASSET"

// The local library folder, made when missing; empty without a per-user data
// folder or when it is refused (a link), with `error` naming it.
QString reusableObjectLibraryDirectoryPath(QString *error = nullptr);
QString reusableObjectFileBase(const QString &name);
QString uniqueReusableObjectAssetPath(const QString &folder, const QString &base,
                                      const QString &ownFile = QString());
QString utcStamp(const QDateTime &moment);
QByteArray assetFileBytes(const QJsonObject &asset);

QJsonObject newReusableObjectAsset(const QString &name, const QDateTime &savedAt,
                                   const QString &sourceDocument, int objectCount,
                                   const QByteArray &payload);
void markDuplicate(QJsonObject *asset, const QString &name, const QDateTime &now,
                   const QString &sourceFileName);
void replacePayload(QJsonObject *asset, const QByteArray &payload, int objectCount,
                    const QString &sourceDocument, const QDateTime &now);
void markRenamed(QJsonObject *asset, const QString &name, const QDateTime &now);

// The asset object of a file's bytes; empty when not a JSON object.
QJsonObject parseAssetBytes(const QByteArray &bytes);
bool hasAssetFormat(const QJsonObject &asset);
bool hasAssetPayload(const QJsonObject &asset);

// Writes through a temporary file and a rename. With noReplace, fails when
// something exists at the path by then.
bool writeFileSafely(const QString &path, const QByteArray &bytes, bool noReplace);

struct LocalAsset
{
    QString path;        // absolute
    QString displayName; // "name", else the file name without its last extension
    QJsonObject entry;   // with "assetPath"
    QByteArray storedText; // storedEntryText(entry)
};
QList<LocalAsset> listLocalAssets(const QString &folder);
// The same one file at a time, so that only one file's content is held.
void visitLocalAssets(const QString &folder, const std::function<void(LocalAsset &)> &visit);

} // namespace library
} // namespace vestra

Q_DECLARE_METATYPE(vestra::library::RowSearchIndex)
