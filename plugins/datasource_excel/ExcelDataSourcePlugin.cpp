/*
 * Loads one worksheet completely into memory and then answers queries from that copy. open()
 * checks the path, has the orvo::xlsx functions parse the workbook, and turns each row into a map
 * keyed by column header. The accessors read what the last open() stored. The context set by
 * initialize() is used for logging, and the static functions forward to the parser without
 * touching the instance.
 */
#include "plugins/datasource_excel/ExcelDataSourcePlugin.h"

#include <QFileInfo>

using namespace orvo::plugins;

QString ExcelDataSourcePlugin::id() const
{
    return QStringLiteral("com.orvo.plugins.datasource.excel");
}

QString ExcelDataSourcePlugin::name() const
{
    return QStringLiteral("Excel Data Source");
}

QString ExcelDataSourcePlugin::version() const
{
    return QStringLiteral("1.0.0");
}

QString ExcelDataSourcePlugin::type() const
{
    return QStringLiteral("datasource");
}

bool ExcelDataSourcePlugin::initialize(PluginContext *context)
{
    mContext = context;
    return true;
}

// Drops just the context; fields and records that are already loaded stay readable.
void ExcelDataSourcePlugin::shutdown()
{
    mContext = nullptr;
}

QStringList ExcelDataSourcePlugin::capabilities() const
{
    return {QStringLiteral("xlsx"), QStringLiteral("excel"), QStringLiteral("tabular")};
}

bool ExcelDataSourcePlugin::open(const DataSourceConfig &config)
{
    // Cleared before any check, so a failed open() leaves an empty source and not the rows of the
    // previous one.
    mFields.clear();
    mRecords.clear();

    const QString &path = config.sourcePath;
    if (path.isEmpty()) {
        logError(mContext, QStringLiteral("Excel datasource: no source path provided."));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        logError(mContext, QStringLiteral("Excel datasource: file not found: %1").arg(path));
        return false;
    }
    // A non-empty sheet name takes precedence over the index; with neither option set, index 0
    // selects the first sheet.
    const QString sheetName = config.options.value(QStringLiteral("sheet")).toString();
    const int sheetIndex = config.options.value(QStringLiteral("sheetIndex"), 0).toInt();

    XlsxSheet sheet;
    QString error;
    if (!readXlsx(path, sheetName, sheetIndex, sheet, error)) {
        logError(mContext, QStringLiteral("Excel datasource: ") + error);
        return false;
    }

    mFields = sheet.headers;
    mRecords.reserve(sheet.rows.size());
    for (const QStringList &row : std::as_const(sheet.rows)) {
        // A cell missing at the end of a row becomes an empty string, so each record has a value
        // for every field. Equal headers share one key, where the later column's value remains.
        QVariantMap record;
        for (int i = 0; i < mFields.size(); ++i)
            record.insert(mFields.at(i), i < row.size() ? row.at(i) : QString());
        mRecords.append(record);
    }
    logInfo(mContext, QStringLiteral("Excel datasource: loaded %1 records, %2 fields from %3")
                          .arg(mRecords.size())
                          .arg(mFields.size())
                          .arg(QFileInfo(path).fileName()));
    return true;
}

QStringList ExcelDataSourcePlugin::fields() const
{
    return mFields;
}

int ExcelDataSourcePlugin::recordCount() const
{
    return int(mRecords.size());
}

QVariantMap ExcelDataSourcePlugin::record(int index) const
{
    // An index outside the list gives an empty map, so callers need no range check of their own.
    return index >= 0 && index < mRecords.size() ? mRecords.at(index) : QVariantMap();
}

QList<QVariantMap> ExcelDataSourcePlugin::records() const
{
    return mRecords;
}

bool ExcelDataSourcePlugin::readXlsx(const QString &path, const QString &sheetName, int sheetIndex,
                                     XlsxSheet &sheet, QString &error)
{
    return orvo::xlsx::readXlsx(path, sheetName, sheetIndex, sheet, error);
}

QStringList ExcelDataSourcePlugin::readSharedStrings(const QByteArray &xml)
{
    return orvo::xlsx::readSharedStrings(xml);
}

ExcelDataSourcePlugin::XlsxSheet ExcelDataSourcePlugin::parseSheet(const QByteArray &xml,
                                                                   const QStringList &sharedStrings,
                                                                   bool firstRowHeaders)
{
    // The size flag is not requested here, so a sheet over the limits comes back simply as an
    // empty one.
    return orvo::xlsx::parseSheet(xml, sharedStrings, firstRowHeaders);
}

QString ExcelDataSourcePlugin::cellValue(const QString &type, const QString &value,
                                         const QStringList &sharedStrings)
{
    return orvo::xlsx::cellValue(type, value, sharedStrings);
}
