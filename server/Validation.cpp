/*
 * Checks jobs at two points: validatedAutomationJobRequest fills defaults into a submitted body
 * and refuses it at the first broken rule, and validateProcessingJob examines a job's file on disk
 * before it counts as good. Failures travel as plain message text, which automationJobErrorDetails
 * later turns into a code and field by searching for words in it. The sidecar readers pick routes
 * and printer names out of print-spool metadata, looking at the top level before the nested
 * options. automationJobSchema publishes the same defaults and codes as separate literals, so a
 * change to a rule has to be made in both places.
 */
#include "server/Validation.h"

#include "plugins-api/AutomationJobContract.h"
#include "server/JobStore.h"
#include "server/ServerCommon.h"
#include "server/Workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace orvo::server {

namespace {

// A whole number within the signed 32-bit range; anything else reads as 0.
int wholeQuantity(const QJsonValue &value)
{
    // A number written as text, such as "3", is not a double in JSON terms and reads as 0.
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. So 2.5 and 3000000000 both give 0, while 3.0 gives 3.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

// Goes by what jsonText returns, not by whether the key exists, so a key that is present but reads
// as empty is overwritten too.
void fillTextDefault(QJsonObject &job, const QString &key, const QString &value)
{
    if (jsonText(job.value(key)).isEmpty())
        job.insert(key, value);
}

// Gives [{}], one record without variables, so a job that leaves out data still passes the
// non-empty check.
QJsonArray oneEmptyRecord()
{
    return QJsonArray{QJsonObject()};
}

} // namespace

// Returns the job with its defaults filled in, or an empty object with the reason in error. On
// success error is left untouched, so a caller that tests it afterwards must pass it in empty.
QJsonObject validatedAutomationJobRequest(const QByteArray &body, QString &error)
{
    // A blank body is treated as {}, so it parses, receives the defaults and is then refused for
    // its missing template instead of for bad JSON.
    const QByteArray text = body.trimmed().isEmpty() ? QByteArray("{}") : body;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("automation job payload must be a JSON object.");
        return {};
    }
    QJsonObject job = document.object();
    fillTextDefault(job, QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    fillTextDefault(job, QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    // Only an absent key gets the default here and for data. An explicit null or 0 stays as sent
    // and is refused below, so a wrong value is not silently turned into one copy.
    if (!job.contains(QLatin1String("quantity")))
        job.insert(QStringLiteral("quantity"), 1);
    if (!job.contains(QLatin1String("data")))
        job.insert(QStringLiteral("data"), oneEmptyRecord());
    fillTextDefault(job, QStringLiteral("outputRoute"), QStringLiteral("orvo-rip"));

    // Read after the defaults are in, so leaving the format out is accepted while any other name
    // is refused.
    const QString format = jsonText(job.value(QLatin1String("format")));
    if (format != QLatin1String("ORVO_AUTOMATION_JOB")) {
        error = QStringLiteral("unsupported automation job format '%1'.").arg(format);
        return {};
    }
    if (jsonText(job.value(QLatin1String("template"))).trimmed().isEmpty()) {
        error = QStringLiteral("automation job template is required.");
        return {};
    }
    if (orvo::plugins::automationJobPrinterName(job).trimmed().isEmpty()) {
        error = QStringLiteral("automation job printer is required.");
        return {};
    }
    // One comparison covers every bad quantity, because wholeQuantity turns text, fractions and
    // out-of-range numbers into 0.
    if (wholeQuantity(job.value(QLatin1String("quantity"))) < 1) {
        error = QStringLiteral("automation job quantity must be greater than zero.");
        return {};
    }
    const QJsonValue data = job.value(QLatin1String("data"));
    if (!data.isArray() || data.toArray().isEmpty()) {
        error = QStringLiteral("automation job data must be a non-empty array when provided.");
        return {};
    }
    // Only the first message of the form check is reported; the fixed text stands in when the
    // check fails without giving one.
    QStringList messages;
    if (!orvo::plugins::validateAutomationJobOperatorForm(job, messages)) {
        error = messages.isEmpty() ? QStringLiteral("automation job operatorForm is invalid.")
                                   : messages.first();
        return {};
    }
    return job;
}

// Finds the code by case-sensitive search for a row's first text in the message; the first
// matching row wins. "automation job quantity must be greater than zero." contains neither
// "template" nor "printer", so it reaches the third row and gives invalid_quantity. Rewording a
// message or reordering the rows can therefore change the code a client receives.
QJsonObject automationJobErrorDetails(const QString &message)
{
    static const char *const table[][3] = {
        {"template", "missing_template", "template"},
        {"printer", "missing_printer", "printer"},
        {"quantity", "invalid_quantity", "quantity"},
        {"data", "invalid_data", "data"},
        {"operatorForm", "invalid_operator_form", "operatorForm"},
        {"format", "unsupported_format", "format"},
        {"JSON object", "invalid_json", "payload"},
    };
    QJsonObject details;
    details.insert(QStringLiteral("message"), message);
    for (const auto &row : table) {
        if (message.contains(QLatin1String(row[0]))) {
            details.insert(QStringLiteral("code"), QLatin1String(row[1]));
            details.insert(QStringLiteral("field"), QLatin1String(row[2]));
            return details;
        }
    }
    // Messages that match no row still get both keys, with an empty field, so readers can rely on
    // the same shape.
    details.insert(QStringLiteral("code"), QStringLiteral("automation_job_error"));
    details.insert(QStringLiteral("field"), QString());
    return details;
}

// Returns true when the file behind the job's path can be processed, otherwise false with the
// reason in error. The queue decides how deep the check goes: a printSpool job is a sidecar whose
// payload is examined as well, while any other queue only needs a readable file holding a JSON
// object.
bool validateProcessingJob(const QJsonObject &job, QString &error)
{
    const QString queue = jsonText(job.value(QLatin1String("queue")));
    const QString path = jsonText(job.value(QLatin1String("path")));
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.size() <= 0) {
        error = QStringLiteral("processing job file is missing or empty.");
        return false;
    }
    if (queue != QLatin1String("printSpool")) {
        QByteArray bytes;
        QString problem;
        if (!readJobFileBytes(info.absoluteFilePath(), bytes, problem)) {
            // Files that must not be read say why; others keep the plain message.
            error = jobFileProblem(info.absoluteFilePath()) == JobFileProblem::Missing
                ? QStringLiteral("could not read automation processing job.")
                : problem;
            return false;
        }
        // The fields inside are not examined again here; template, printer and quantity were the
        // concern of validatedAutomationJobRequest.
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            error = QStringLiteral("automation processing job must be a JSON object.");
            return false;
        }
        return true;
    }
    // The name is tested first, so a file that is not a sidecar is refused without being read.
    if (!info.fileName().endsWith(kSidecarSuffix)) {
        error = QStringLiteral("file print processing job must be an ORVO_FILE_PRINT_JOB sidecar.");
        return false;
    }
    QJsonObject sidecar;
    if (!readJsonObjectFile(info.absoluteFilePath(), sidecar, error))
        return false;
    if (jsonText(sidecar.value(QLatin1String("format"))) != QLatin1String("ORVO_FILE_PRINT_JOB")) {
        error = QStringLiteral("file print processing job has unsupported format.");
        return false;
    }
    // Only the JSON boolean true counts. A missing key, the text "true" or the number 1 leaves the
    // payload not ready.
    const QJsonValue ready = sidecar.value(QLatin1String("payloadReady"));
    if (!(ready.isBool() && ready.toBool())) {
        error = QStringLiteral("file print processing job payload is not ready.");
        return false;
    }
    const QString payloadPath = jsonText(sidecar.value(QLatin1String("payloadPath")));
    const QFileInfo payload(payloadPath);
    if (payloadPath.isEmpty() || !payload.exists() || payload.size() <= 0) {
        error = QStringLiteral("file print processing job payload is missing or empty.");
        return false;
    }
    // Existing is not enough: the payload must also pass the location test against the sidecar's
    // absolute path, since the path comes from the file's own contents.
    if (!payloadLiesBeside(info.absoluteFilePath(), payloadPath)) {
        error = payloadNotBesideText(info.absoluteFilePath(), payloadPath);
        return false;
    }
    // The declared size is optional. Missing, non-numeric, zero or negative values give a count
    // below 1 and skip the comparison; with 2048 declared, a payload of 2000 bytes is refused.
    const QJsonValue declared = sidecar.value(QLatin1String("payloadSizeBytes"));
    const double number = declared.isDouble() ? declared.toDouble() : 0.0;
    // The 9.0e18 limit lies below the largest qint64, about 9.22e18, so the cast stays defined. A
    // fraction is cut off, making 2048.7 count as 2048.
    const qint64 count = (std::isfinite(number) && std::fabs(number) < 9.0e18) ? qint64(number) : 0;
    if (count > 0 && count != payload.size()) {
        error = QStringLiteral("file print processing job payload size does not match metadata.");
        return false;
    }
    return true;
}

// Returns the first non-blank value, trimmed, trying every key at the top level before any in
// options. With keys printerName and printer, a top-level printer "B" beats a printerName "A" in
// options, although printerName comes first in the list.
QString sidecarStringValue(const QJsonObject &sidecar, const QStringList &keys)
{
    for (const QString &key : keys) {
        const QString value = jsonText(sidecar.value(key)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    // When options is missing or not an object, toObject gives an empty one and the second loop
    // finds nothing.
    const QJsonObject options = sidecar.value(QLatin1String("options")).toObject();
    for (const QString &key : keys) {
        const QString value = jsonText(options.value(key)).trimmed();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// Top level first, then options, then official-driver. Unlike sidecarStringValue it does not trim
// the value it returns.
QString printSpoolOutputRoute(const QJsonObject &sidecar)
{
    QString route = jsonText(sidecar.value(QLatin1String("outputRoute")));
    if (route.isEmpty())
        route = jsonText(sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("outputRoute")));
    return route.isEmpty() ? QStringLiteral("official-driver") : route;
}

// The id is a last resort, asked for only after all four name keys failed at both levels, so a
// printer in options beats a top-level printerId. The name file-spool gives an empty result, the
// same as no printer at all.
QString officialDriverPrinterName(const QJsonObject &sidecar)
{
    QString name = sidecarStringValue(sidecar, {QStringLiteral("printerName"), QStringLiteral("destination"),
                                                QStringLiteral("targetPrinter"), QStringLiteral("printer")});
    if (name.isEmpty())
        name = sidecarStringValue(sidecar, {QStringLiteral("printerId")});
    return name == QLatin1String("file-spool") ? QString() : name;
}

#ifdef Q_OS_WIN
QString windowsLastErrorText()
{
    // Read before anything else, because a later API call can replace the thread's last error.
    const DWORD code = GetLastError();
    LPWSTR buffer = nullptr;
    // With ALLOCATE_BUFFER the function expects the address of the pointer, hence the cast, and
    // allocates the text itself; it must be released with LocalFree. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, as no arguments are passed.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text;
    if (length != 0 && buffer)
        text = QString::fromWCharArray(buffer, int(length)).trimmed();
    else
        text = QStringLiteral("Windows error %1").arg(quint32(code));
    if (buffer)
        LocalFree(buffer);
    return text;
}
#endif

// The result holds UTF-16 where wchar_t is two bytes wide, as on Windows, and UTF-32 where it is
// four.
std::wstring toWideString(const QString &text)
{
    return text.toStdWString();
}

// Builds the description from literals alone and reads nothing from the validator. The required
// marks, defaults and minimum have to be kept equal to what validatedAutomationJobRequest
// enforces.
QJsonObject automationJobSchema()
{
    auto field = [](const char *name, const char *type, const char *description) {
        QJsonObject o;
        o.insert(QStringLiteral("name"), QLatin1String(name));
        o.insert(QStringLiteral("type"), QLatin1String(type));
        o.insert(QStringLiteral("description"), QLatin1String(description));
        return o;
    };
    QJsonObject format = field("format", "string", "Automation payload format identifier.");
    format.insert(QStringLiteral("default"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    QJsonObject schemaVersion = field("schemaVersion", "string", "Automation payload schema version.");
    schemaVersion.insert(QStringLiteral("default"), QStringLiteral("1.0"));
    const QJsonObject jobId = field("jobId", "string", "Optional operator or integration job id; generated when omitted.");
    const QJsonObject fileName = field("fileName", "string", "Optional queue file name; generated from jobId when omitted.");
    QJsonObject templ = field("template", "string", "Template or label project to render.");
    templ.insert(QStringLiteral("required"), true);
    QJsonObject printer = field("printer", "string|object", "Printer name or object with model/id.");
    printer.insert(QStringLiteral("required"), true);
    QJsonObject quantity = field("quantity", "integer", "Copies per expanded record.");
    quantity.insert(QStringLiteral("default"), 1);
    quantity.insert(QStringLiteral("minimum"), 1);
    QJsonObject data = field("data", "array<object>", "Variable data records; must be non-empty when provided.");
    data.insert(QStringLiteral("default"), oneEmptyRecord());
    QJsonObject outputRoute = field("outputRoute", "string", "Output route used by the automation worker.");
    outputRoute.insert(QStringLiteral("default"), QStringLiteral("orvo-rip"));
    const QJsonObject operatorForm = field("operatorForm", "object",
        "Optional runtime operator form with fields, required values, defaults, options, pattern and min/max validation.");

    // Repeats the per-field defaults as one object, so a changed default must be edited here, in
    // its field above and in the validator.
    QJsonObject defaults;
    defaults.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB"));
    defaults.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    defaults.insert(QStringLiteral("quantity"), 1);
    defaults.insert(QStringLiteral("data"), oneEmptyRecord());
    defaults.insert(QStringLiteral("outputRoute"), QStringLiteral("orvo-rip"));

    // The same code and field pairs as the table in automationJobErrorDetails, plus its fallback
    // code with an empty field.
    QJsonArray errorCodes;
    static const char *const codes[][2] = {
        {"missing_template", "template"}, {"missing_printer", "printer"},
        {"invalid_quantity", "quantity"}, {"invalid_data", "data"},
        {"invalid_operator_form", "operatorForm"}, {"unsupported_format", "format"},
        {"invalid_json", "payload"}, {"automation_job_error", ""},
    };
    for (const auto &row : codes) {
        QJsonObject code;
        code.insert(QStringLiteral("code"), QLatin1String(row[0]));
        code.insert(QStringLiteral("field"), QLatin1String(row[1]));
        errorCodes.append(code);
    }

    QJsonObject schema;
    schema.insert(QStringLiteral("format"), QStringLiteral("ORVO_AUTOMATION_JOB_SCHEMA"));
    schema.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    schema.insert(QStringLiteral("submitEndpoint"), QStringLiteral("POST /automation/jobs"));
    schema.insert(QStringLiteral("validationEndpoint"), QStringLiteral("POST /automation/jobs/validate"));
    schema.insert(QStringLiteral("previewEndpoint"), QStringLiteral("POST /automation/preview"));
    schema.insert(QStringLiteral("requiredFields"), QJsonArray{QStringLiteral("template"), QStringLiteral("printer")});
    schema.insert(QStringLiteral("defaults"), defaults);
    schema.insert(QStringLiteral("fields"), QJsonArray{format, schemaVersion, jobId, fileName, templ, printer,
                                                       quantity, data, outputRoute, operatorForm});
    schema.insert(QStringLiteral("errorCodes"), errorCodes);
    return schema;
}

} // namespace orvo::server
