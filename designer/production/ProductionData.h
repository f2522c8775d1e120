#pragma once

// Reading a production run's variable data file: CSV, JSON and Excel
// readers, the record range rule, the sample text and the run estimate.

#include "plugins-api/PluginRecords.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QFileInfo;

namespace orvo::plugins {
class PluginManager;
class IDataSourcePlugin;
} // namespace orvo::plugins

namespace vestra {

// CSV and JSON files above this size are not read.
constexpr qint64 kProductionDataByteLimit = 256LL * 1024 * 1024;

struct ProductionText
{
    Q_DECLARE_TR_FUNCTIONS(vestra::MainWindow)
};

inline QString productionTr(const char *text, int n = -1)
{
    return QCoreApplication::translate("vestra::MainWindow", text, nullptr, n);
}

struct CsvDataStats
{
    int recordCount = 0;
    int columnCount = 0;
    QString separatorName = QStringLiteral("comma");
    QStringList header;
    QList<QStringList> records;
    bool tooLarge = false;
};

struct JsonDataStats
{
    int recordCount = 0;
    int fieldCount = 0;
    QStringList fields;
    QList<QJsonObject> records;
    QString error;
};

struct ExcelDataStats
{
    int recordCount = 0;
    int columnCount = 0;
    QStringList columns;
    QList<QMap<QString, QVariant>> records;
    QString error;
};

bool isInspectableDataFile(const QFileInfo &info);
QChar detectCsvSeparator(const QString &text);
QList<QStringList> parseCsvRows(const QString &text, QChar separator);
CsvDataStats readCsvDataStats(const QString &path);
JsonDataStats readJsonDataStats(const QString &path);
// Through the first loaded spreadsheet data source of `manager` (null: none).
ExcelDataStats readExcelDataStats(const QString &path, const orvo::plugins::PluginManager *manager);
ExcelDataStats readExcelDataStatsWith(const QString &path, orvo::plugins::IDataSourcePlugin *plugin);

QString summarizeJsonRecord(const QJsonObject &record, const QStringList &fields);
QString summarizeExcelRecord(const QMap<QString, QVariant> &record, const QStringList &columns);

// What one look at the data file found.
struct DataInspection
{
    enum Kind { None, Missing, Other, Csv, Json, Excel, TooLarge, NotRegular };
    Kind kind = None;
    QString path; // trimmed
    int recordCount = 0;
    QString status;
    CsvDataStats csv;
    JsonDataStats json;
    ExcelDataStats excel;
};

// Reads the file at `path` (trimmed); CSV and JSON results are kept by path,
// size and modification time so repeated looks at an unchanged file are cheap.
DataInspection inspectDataFile(const QString &path, const orvo::plugins::PluginManager *manager);
void clearDataInspectionCache();

// The sample box text for records first..last (empty: clear the box).
QString dataSampleText(const DataInspection &inspection, int first, int last);

// The record range after an inspection found `n` (>= 1) records. A "Last" of
// 1 or less is widened to n only for a data path that changed since the
// previous inspection.
struct RecordRange
{
    int first = 1;
    int last = 1;
};
RecordRange fitRecordRange(RecordRange current, int n, bool pathChanged);

// The dialog's values at one moment, with what the printer plugin, the media
// profile and the proof file said then. The readiness, preflight, ticket and
// job builders read nothing else of the dialog.
struct ProductionInputs
{
    int quantity = 500;
    QString printer;
    QString customMedia;
    QString feedSource;
    QString pageFormat;
    bool requireProof = true;
    QString proofPath;
    QString dataPath;
    bool recordsEnabled = false;
    int first = 1;
    int last = 1;
    // Maximum of the "First" box: the record count of the last inspection.
    int recordTotal = 0;

    int routeIndex = 0; // -1: no current item
    QString routeText;
    QString scheduledAt; // UTC ISO 8601 with milliseconds, empty: none
    QString operatorName; // untrimmed
    QString notes; // untrimmed

    // A printer-profile plugin answers for `printer`.
    bool printerPluginLoaded = false;
    orvo::plugins::PrinterCapabilities capabilities;
    orvo::plugins::PrinterProfile defaultProfile;
    bool sheetFed = false;
    orvo::plugins::MediaProfile media; // empty without a current media item
    bool externalOkiMedia = false;
    QString mediaName;
    QJsonObject mediaProfile;
    QJsonObject sheetFeed;
    QJsonObject colorManagement;
    QJsonObject proofStatus;
    QString okiMediaFolder;
};

int selectedRecordCount(const ProductionInputs &inputs);
qint64 estimatedLabelCount(const ProductionInputs &inputs);

struct RunEstimate
{
    QString text;
    QString styleSheet;
};
RunEstimate runEstimate(qint64 estimatedLabels);

} // namespace vestra
