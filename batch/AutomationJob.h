#pragma once

// Automation jobs ("ORVO_AUTOMATION_JOB") as the batch renderer reads them:
// loading and checks, the operator form, record preparation, the record
// preview and the merge file written for the label template.

#include "plugins-api/AutomationJobContract.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

class QTemporaryFile;

namespace orvo::batch {

// Job files above this size are refused.
inline constexpr qint64 kMaxAutomationJobFileBytes = qint64(256) << 20;
using orvo::plugins::kMaxSerialPadWidth;

// A value as text: strings as they are, numbers with six significant digits
// (%g), booleans as "true"/"false", anything else empty.
QString jsonStringValue(const QJsonObject &object, const QString &key);
// The same for a value that is not a member; numbers that are whole are
// written with every digit when `wholeNumbersInFull` is set.
QString jsonValueText(const QJsonValue &value, bool wholeNumbersInFull = false);

bool loadAutomationJob(const QString &path, QJsonObject &job, QString &error);

// Operator form.
QJsonArray operatorFormFields(const QJsonObject &job);
QStringList operatorRuntimeFieldNames(const QJsonObject &job);
bool validateOperatorForm(const QJsonObject &job, QString &error);
QStringList automationGeneratedFieldNames(const QJsonObject &job);

// Record preparation.
QJsonArray augmentedAutomationData(const QJsonObject &job);
bool automationRecordMatchesFilter(const QJsonObject &record, const QJsonObject &filter);
QString calculatedTemplateValue(const QString &templateText, const QJsonObject &record);
QJsonArray sortedAutomationData(const QJsonArray &records, const QJsonObject &job);
QJsonArray preparedAutomationData(const QJsonObject &job);
bool validateSelectedAutomationData(const QJsonObject &job, const QJsonArray &prepared, QString &error);
QJsonArray selectedAutomationData(const QJsonObject &job);
QJsonArray expandedAutomationDataByQuantity(const QJsonArray &records, const QJsonObject &job,
                                            QString &error);

// The copy of the job with the prepared records and their counts.
QJsonObject automationSelectionJob(const QJsonObject &job, const QJsonArray &prepared);
QJsonObject automationPreviewJson(const QJsonObject &selectionJob, const QJsonArray &selected,
                                  const QJsonArray &rendered, int limit);

// The merge file and the variables of a template without merge fields.
bool writeAutomationCsv(const QJsonArray &rendered, QTemporaryFile &file, QString &error);
QMap<QString, QString> firstAutomationRecordVariables(const QJsonArray &rendered);

} // namespace orvo::batch
