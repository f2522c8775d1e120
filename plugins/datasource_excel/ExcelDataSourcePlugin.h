/*
 * Declares a data source that keeps a whole worksheet in memory. initialize() supplies the context
 * for log messages, open() fills the fields and records, and the accessors return them until the
 * next open(). The static parsing functions need no instance.
 */
#pragma once

#include "plugins-api/PluginExport.h"
#include "plugins/datasource_excel/XlsxReader.h"

// Reads the records of one worksheet of an .xlsx workbook: field names from
// the first row, one record per further row, every cell as text.
class ExcelDataSourcePlugin : public QObject, public orvo::plugins::IDataSourcePlugin
{
    Q_OBJECT
    ORVO_PLUGIN(IDataSourcePlugin)

public:
    using XlsxSheet = orvo::xlsx::XlsxSheet;

    QString id() const override;
    QString name() const override;
    QString version() const override;
    QString type() const override;
    bool initialize(orvo::plugins::PluginContext *context) override;
    void shutdown() override;
    QStringList capabilities() const override;

    bool open(const orvo::plugins::DataSourceConfig &config) override;
    QStringList fields() const override;
    int recordCount() const override;
    QVariantMap record(int index) const override;
    QList<QVariantMap> records() const override;

    static bool readXlsx(const QString &path, const QString &sheetName, int sheetIndex, XlsxSheet &sheet,
                         QString &error);
    static QStringList readSharedStrings(const QByteArray &xml);
    static XlsxSheet parseSheet(const QByteArray &xml, const QStringList &sharedStrings, bool firstRowHeaders);
    static QString cellValue(const QString &type, const QString &value, const QStringList &sharedStrings);

private:
    // Not owned; null before initialize() and after shutdown().
    orvo::plugins::PluginContext *mContext = nullptr;
    // Headers in column order; they are also the keys of each record.
    QStringList mFields;
    // Emptied at the start of each open() and filled only when reading succeeds.
    QList<QVariantMap> mRecords;
};
