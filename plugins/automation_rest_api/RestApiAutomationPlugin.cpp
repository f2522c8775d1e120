/*
 * Unwraps recorded REST requests and passes the job inside them to the shared intake code. The
 * three public methods supply the folder layout, the texts and the listing metadata, while the
 * shared functions do the file handling. processJob passes extractAutomationJobJson along as the
 * one step peculiar to this plugin. No network traffic happens here; method and path are just
 * fields of the file.
 */
#include "plugins/automation_rest_api/RestApiAutomationPlugin.h"

#include "plugins/automation_common/AutomationCommon.h"

using namespace orvo::plugins;
using namespace orvo::automation;

namespace {

// Built on the first call and shared by the three public methods, so they agree on folders and
// texts. The values are assigned by position and must follow the field order of IntakeSpec.
const IntakeSpec &spec()
{
    static const IntakeSpec s{
        {"incoming", "processing", "done", "error"},
        {"incoming"},
        {"*.json", "*.api.json"},
        QStringLiteral("REST API workspace path is required."),
        QStringLiteral("Could not create REST API folder '%1'."),
        QStringLiteral("REST API request input path is required."),
        QStringLiteral("REST API request input file does not exist."),
        QStringLiteral("Could not read REST API request file."),
        false,
    };
    return s;
}

// Ignores its argument, since the jobs come from a single source folder and share the same entry.
QVariantMap listingMetadata(const QString &)
{
    return {{QStringLiteral("sourceFormat"), QStringLiteral("rest-api-request")}};
}

const QString kSubmitPath = QStringLiteral("/automation/jobs");
const QString kPreviewPath = QStringLiteral("/automation/preview");

} // namespace

bool RestApiAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    if (!prepareIntakeWorkspace(spec(), workspacePath, result))
        return false;
    result.metadata.insert(QStringLiteral("submitEndpoint"), QStringLiteral("POST /automation/jobs"));
    result.metadata.insert(QStringLiteral("previewEndpoint"), QStringLiteral("POST /automation/preview"));
    return true;
}

QList<AutomationJob> RestApiAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    return listIntakeJobs(spec(), workspacePath, listingMetadata);
}

bool RestApiAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    static const WrappedJobTexts texts{QStringLiteral("REST API request JSON is invalid."),
                                       QStringLiteral("REST API body must contain ORVO_AUTOMATION_JOB, got '%1'.")};
    return processWrappedJob(*this, spec(), texts, extractAutomationJobJson, job, result);
}

// On failure it adds one error, returns false and leaves job untouched. Metadata entered up to
// that point stays, so a refused request can still be traced.
bool RestApiAutomationPlugin::extractAutomationJobJson(const QJsonObject &root, QJsonObject &job,
                                                       AutomationResult &result)
{
    auto &m = result.metadata;
    const QString format = jsonText(root.value(QLatin1String("format")));
    // A bare job is treated as if it had been posted to the submit path; it has no request id, so
    // none is entered.
    if (format == QLatin1String("ORVO_AUTOMATION_JOB")) {
        job = root;
        m.insert(QStringLiteral("apiFormat"), QStringLiteral("direct"));
        m.insert(QStringLiteral("method"), QStringLiteral("POST"));
        m.insert(QStringLiteral("path"), kSubmitPath);
        m.insert(QStringLiteral("requestType"), QStringLiteral("submit"));
        return true;
    }
    if (format != QLatin1String("ORVO_REST_API_REQUEST")) {
        result.errors << QStringLiteral("Unsupported REST API request format '%1'.").arg(format);
        return false;
    }
    // The method is upper-cased, so post passes, but the path must match exactly:
    // /automation/jobs/ is refused.
    const QString method = jsonText(root.value(QLatin1String("method"))).toUpper();
    const QString path = jsonText(root.value(QLatin1String("path")));
    m.insert(QStringLiteral("apiFormat"), format);
    m.insert(QStringLiteral("method"), method);
    m.insert(QStringLiteral("path"), path);
    m.insert(QStringLiteral("requestId"), jsonText(root.value(QLatin1String("requestId"))));
    if (method != QLatin1String("POST") || (path != kSubmitPath && path != kPreviewPath)) {
        result.errors << QStringLiteral("Unsupported REST API endpoint '%1 %2'.").arg(method, path);
        return false;
    }
    // toObject gives an empty object for a missing body, a text or an array, so one check covers
    // these and an empty object.
    const QJsonObject body = root.value(QLatin1String("body")).toObject();
    if (body.isEmpty()) {
        result.errors << QStringLiteral("REST API request body is required.");
        return false;
    }
    job = body;
    // Entered after the last check, so a refused request carries no requestType.
    m.insert(QStringLiteral("requestType"), path == kPreviewPath ? QStringLiteral("preview") : QStringLiteral("submit"));
    return true;
}
