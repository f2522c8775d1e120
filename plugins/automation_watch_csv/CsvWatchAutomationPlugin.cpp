/*
 * Converts a CSV file, whose print settings sit in specially named columns, into one
 * ORVO_AUTOMATION_JOB document. Preparing folders, listing, claiming and archiving go to the
 * shared intake helpers, all driven by the one IntakeSpec from spec(). processJob claims the file,
 * decodes it, sends the text through parseCsv and the rows through buildAutomationJobJson, then
 * writes the job and archives the CSV. After a successful claim, a failure to read, build or write
 * sends the CSV to "error".
 */
#include "plugins/automation_watch_csv/CsvWatchAutomationPlugin.h"

#include "plugins/automation_common/AutomationCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

using namespace orvo::plugins;
using namespace orvo::automation;

namespace {

// Built on the first call and then shared by reference, so preparing, listing and claiming agree
// on folders, patterns and messages. The initialisers are positional and must keep the field order
// of IntakeSpec.
const IntakeSpec &spec()
{
    static const IntakeSpec s{
        {"incoming", "processing", "done", "error"},
        {"incoming"},
        {"*.csv"},
        QStringLiteral("CSV watch workspace path is required."),
        QStringLiteral("Could not create CSV watch folder '%1'."),
        QStringLiteral("CSV watch job input path is required."),
        QStringLiteral("CSV watch input file does not exist."),
        QStringLiteral("Could not read CSV watch input file."),
        false,
    };
    return s;
}

QVariantMap listingMetadata(const QString &)
{
    return {{QStringLiteral("sourceFormat"), QStringLiteral("csv")}};
}

// buildAutomationJobJson reads these names by index, so their order matters: a name inserted in
// the middle would shift the later lookups. The whole list also tells which headers stay out of
// the data records.
const QStringList CONTROL_COLUMNS{QStringLiteral("_template"), QStringLiteral("_printer"),
                                  QStringLiteral("_quantity"), QStringLiteral("_outputRoute"),
                                  QStringLiteral("_whiteMode"), QStringLiteral("_screening")};

// Accepts the -1 that indexOf returns for an absent column, and rows shorter than the header; both
// read as an empty string. Column 5 of a three-cell row is therefore empty instead of an
// out-of-range access.
QString field(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column).trimmed() : QString();
}

} // namespace

bool CsvWatchAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return prepareIntakeWorkspace(spec(), workspacePath, result);
}

QList<AutomationJob> CsvWatchAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    return listIntakeJobs(spec(), workspacePath, listingMetadata);
}

// Walks the text once with a single quoted/unquoted state. Cells come back untrimmed, since
// field() trims them later, and rows may differ in length. A blank line yields a row holding one
// empty cell, not an empty row.
QList<QStringList> CsvWatchAutomationPlugin::parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside a quoted stretch stands for one literal quote, and the
                // extra increment skips its second half. "ab""cd" in quotes thus becomes ab"cd.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    current += QLatin1Char('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote may open in the middle of a cell and adds nothing itself, so ab"cd" reads as
            // abcd.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << current;
            current.clear();
        } else if (c == QLatin1Char('\n')) {
            row << current;
            current.clear();
            rows << row;
            row.clear();
        } else if (c != QLatin1Char('\r')) {
            // Carriage returns outside quotes are dropped, which makes CRLF and LF files parse
            // alike. A file with only carriage returns collapses into a single row.
            current += c;
        }
    }
    // Flushes a last line that has no line feed. After a final line feed both buffers are empty,
    // so no extra row appears.
    if (!row.isEmpty() || !current.isEmpty()) {
        row << current;
        rows << row;
    }
    return rows;
}

// Folds all data rows into one job: each row adds a record, while the control cells of the rows
// are merged into single settings. The job object is filled only after the last check, so a
// refusal leaves it untouched and adds one message to the result.
bool CsvWatchAutomationPlugin::buildAutomationJobJson(const QList<QStringList> &rows, const QString &jobId,
                                                      QJsonObject &job, AutomationResult &result)
{
    auto fail = [&result](const QString &message) {
        result.errors << message;
        return false;
    };
    if (rows.size() < 2)
        return fail(QStringLiteral("CSV watch input requires a header row and at least one data row."));
    const QStringList &header = rows.first();
    // Control headers must match exactly, in case and spacing, because the header cells are not
    // trimmed here.
    const int templateColumn = int(header.indexOf(CONTROL_COLUMNS.at(0)));
    const int printerColumn = int(header.indexOf(CONTROL_COLUMNS.at(1)));
    const int quantityColumn = int(header.indexOf(CONTROL_COLUMNS.at(2)));
    const int routeColumn = int(header.indexOf(CONTROL_COLUMNS.at(3)));
    const int whiteColumn = int(header.indexOf(CONTROL_COLUMNS.at(4)));
    const int screeningColumn = int(header.indexOf(CONTROL_COLUMNS.at(5)));
    if (templateColumn < 0)
        return fail(QStringLiteral("CSV watch _template column is required."));
    if (printerColumn < 0)
        return fail(QStringLiteral("CSV watch _printer column is required."));

    // Names are trimmed before the comparison, so " _template" is kept out of the records even
    // though the exact lookup above does not accept it as a control column. Columns with a blank
    // name are skipped.
    QList<QPair<int, QString>> dataColumns;
    for (int column = 0; column < header.size(); ++column) {
        const QString key = header.at(column).trimmed();
        if (!key.isEmpty() && !CONTROL_COLUMNS.contains(key))
            dataColumns.append({column, key});
    }

    QString templ, printer, whiteMode, screening;
    QString outputRoute = QStringLiteral("orvo-rip");
    int quantity = 0;
    QJsonArray data;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        // Template and printer keep the first non-empty value found; later rows cannot change
        // them.
        if (templ.isEmpty())
            templ = field(row, templateColumn);
        if (printer.isEmpty())
            printer = field(row, printerColumn);
        // The search goes on until a row gives a whole number above zero. Cells reading abc, 0 and
        // 12 in successive rows give 12.
        if (quantity < 1 && quantityColumn >= 0) {
            bool ok = false;
            quantity = field(row, quantityColumn).toInt(&ok, 10);
            if (!ok)
                quantity = 0;
        }
        // Route, white mode and screening work the other way round: the last non-empty cell wins,
        // and empty cells leave the earlier value alone.
        if (routeColumn >= 0 && !field(row, routeColumn).isEmpty())
            outputRoute = field(row, routeColumn);
        if (whiteColumn >= 0 && !field(row, whiteColumn).isEmpty())
            whiteMode = field(row, whiteColumn);
        if (screeningColumn >= 0 && !field(row, screeningColumn).isEmpty())
            screening = field(row, screeningColumn);
        QJsonObject record;
        // Inserting under an existing key replaces its value, so of two columns with the same name
        // the right-hand one wins, even when its cell is empty.
        for (const auto &[column, key] : dataColumns)
            record.insert(key, field(row, column));
        if (!record.isEmpty())
            data.append(record);
    }
    if (templ.isEmpty())
        return fail(QStringLiteral("CSV watch _template value is required."));
    if (printer.isEmpty())
        return fail(QStringLiteral("CSV watch _printer value is required."));
    // Without a usable quantity the number of records is taken, so three data rows give 3. It is
    // still 0 when the header has no data columns, and then this message is reported instead of
    // the one below.
    if (quantity < 1) {
        quantity = int(data.size());
        if (quantity < 1)
            return fail(QStringLiteral("CSV watch quantity must be greater than zero."));
    }
    // Reached with no records only when a row supplied its own quantity.
    if (data.isEmpty())
        return fail(QStringLiteral("CSV watch data columns are required."));

    job.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), jobId);
    job.insert(QStringLiteral("template"), templ);
    job.insert(QStringLiteral("printer"), printer);
    job.insert(QStringLiteral("quantity"), quantity);
    job.insert(QStringLiteral("outputRoute"), outputRoute);
    job.insert(QStringLiteral("data"), data);
    // Both keys are written even when empty, so readers of the job find them in any case.
    job.insert(QStringLiteral("rip"), QJsonObject{{QStringLiteral("whiteMode"), whiteMode},
                                                  {QStringLiteral("screening"), screening}});
    return true;
}

// Only the last extension is dropped: "a.b.csv" becomes "a.b.automation.json".
QString CsvWatchAutomationPlugin::automationJsonFileName(const QString &fileName)
{
    return QFileInfo(fileName).completeBaseName() + QStringLiteral(".automation.json");
}

bool CsvWatchAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    // A failed claim returns at once with no move to "error", because the file has not been taken
    // over yet.
    if (!claimIntakeJob(*this, spec(), job, result))
        return false;
    QByteArray content;
    if (!readClaimedFile(spec(), result, content)) {
        archiveToError(spec(), job.workspacePath, result);
        return false;
    }
    QString text = QString::fromUtf8(content);
    // A byte order mark left in place would become part of the first header name, and the exact
    // lookup of _template would miss it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QJsonObject generated;
    if (!buildAutomationJobJson(parseCsv(text), job.id, generated, result)) {
        archiveToError(spec(), job.workspacePath, result);
        return false;
    }

    // The job file is written before the CSV is archived, so a CSV in "done"
    // always has its job beside it.
    const QString doneDir = QDir(job.workspacePath).filePath(QStringLiteral("done"));
    // The name comes from the original input path, not from the possibly numbered claimed file,
    // and is then made unique within "done".
    const QString jobPath = uniquePath(doneDir, automationJsonFileName(QFileInfo(job.inputPath).fileName()));
    if (!writeJsonFile(jobPath, generated)) {
        result.errors << QStringLiteral("Could not write generated automation job JSON.");
        archiveToError(spec(), job.workspacePath, result);
        return false;
    }
    if (!archiveToDone(spec(), job.workspacePath, result)) {
        // Removes the job again, so that "done" holds no job whose CSV failed to arrive.
        QFile::remove(jobPath);
        return false;
    }

    result.success = true;
    auto &m = result.metadata;
    // The values are read back from the generated object, so the metadata reports what was
    // written, including the default route and a quantity derived from the records.
    const QJsonObject rip = generated.value(QLatin1String("rip")).toObject();
    m.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    m.insert(QStringLiteral("jobId"), job.id);
    m.insert(QStringLiteral("generatedAutomationJobPath"), jobPath);
    m.insert(QStringLiteral("automationJobId"), generated.value(QLatin1String("jobId")).toString());
    m.insert(QStringLiteral("template"), generated.value(QLatin1String("template")).toString());
    m.insert(QStringLiteral("printer"), generated.value(QLatin1String("printer")).toString());
    m.insert(QStringLiteral("outputRoute"), generated.value(QLatin1String("outputRoute")).toString());
    m.insert(QStringLiteral("quantity"), generated.value(QLatin1String("quantity")).toInt());
    m.insert(QStringLiteral("recordCount"), int(generated.value(QLatin1String("data")).toArray().size()));
    m.insert(QStringLiteral("whiteMode"), rip.value(QLatin1String("whiteMode")).toString());
    m.insert(QStringLiteral("screening"), rip.value(QLatin1String("screening")).toString());
    return true;
}
