/*
 * Accepts JSON files that hold either a bare automation job or a webhook event wrapped around one.
 * Listing and folder work go to the shared intake helpers, configured by spec(). processJob hands
 * the rest to processWrappedJob and supplies extractAutomationJobJson as the step that finds the
 * job inside the parsed root object.
 */
#include "plugins/automation_webhook/WebhookAutomationPlugin.h"

#include "plugins/automation_common/AutomationCommon.h"

using namespace orvo::plugins;
using namespace orvo::automation;

namespace {

// One instance serves preparing, listing and processing, which keeps their folders and messages in
// step. The values are positional and follow the field order of IntakeSpec.
const IntakeSpec &spec()
{
    static const IntakeSpec s{
        {"incoming", "processing", "done", "error"},
        {"incoming"},
        {"*.json", "*.webhook.json"},
        QStringLiteral("Webhook workspace path is required."),
        QStringLiteral("Could not create webhook folder '%1'."),
        QStringLiteral("Webhook job input path is required."),
        QStringLiteral("Webhook input file does not exist."),
        QStringLiteral("Could not read webhook input file."),
        false,
    };
    return s;
}

QVariantMap listingMetadata(const QString &)
{
    return {{QStringLiteral("sourceFormat"), QStringLiteral("webhook-json")}};
}

} // namespace

bool WebhookAutomationPlugin::prepareWorkspace(const QString &workspacePath, AutomationResult &result)
{
    return prepareIntakeWorkspace(spec(), workspacePath, result);
}

QList<AutomationJob> WebhookAutomationPlugin::pendingJobs(const QString &workspacePath) const
{
    return listIntakeJobs(spec(), workspacePath, listingMetadata);
}

bool WebhookAutomationPlugin::processJob(const AutomationJob &job, AutomationResult &result)
{
    static const WrappedJobTexts texts{QStringLiteral("Webhook JSON is invalid."),
                                       QStringLiteral("Webhook payload must contain ORVO_AUTOMATION_JOB, got '%1'.")};
    return processWrappedJob(*this, spec(), texts, extractAutomationJobJson, job, result);
}

// Sets job and the unwrap metadata only on success; a refusal adds one message and leaves both
// untouched. The format of an event's payload is not looked at here.
bool WebhookAutomationPlugin::extractAutomationJobJson(const QJsonObject &root, QJsonObject &job,
                                                       AutomationResult &result)
{
    const QString format = jsonText(root.value(QLatin1String("format")));
    // A bare job is its own root and is passed on whole, marked as "direct".
    if (format == QLatin1String("ORVO_AUTOMATION_JOB")) {
        job = root;
        result.metadata.insert(QStringLiteral("webhookFormat"), QStringLiteral("direct"));
        return true;
    }
    if (format != QLatin1String("ORVO_WEBHOOK_EVENT")) {
        result.errors << QStringLiteral("Unsupported webhook format '%1'.").arg(format);
        return false;
    }
    const QString eventType = jsonText(root.value(QLatin1String("eventType")));
    // The comparison is case-sensitive, so "Automation.Job.Created" is refused.
    if (eventType != QLatin1String("automation.job.created")) {
        result.errors << QStringLiteral("Unsupported webhook eventType '%1'.").arg(eventType);
        return false;
    }
    // toObject() gives an empty object for a missing value and for other JSON types, so an absent
    // payload, {} and [1] all end in the same message.
    const QJsonObject payload = root.value(QLatin1String("payload")).toObject();
    if (payload.isEmpty()) {
        result.errors << QStringLiteral("Webhook payload is required.");
        return false;
    }
    job = payload;
    result.metadata.insert(QStringLiteral("webhookFormat"), format);
    // The event id is optional: an event without one is still accepted, and the key is stored with
    // empty text.
    result.metadata.insert(QStringLiteral("eventId"), jsonText(root.value(QLatin1String("eventId"))));
    result.metadata.insert(QStringLiteral("eventType"), eventType);
    return true;
}
