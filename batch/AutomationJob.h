#pragma once

// Automation jobs ("ORVO_AUTOMATION_JOB") as the batch renderer reads them:
// loading and checks, the operator form, record preparation, the record
// preview and the merge file written for the label template.

#include "batch/FolderFile.h"
#include "plugins-api/AutomationJobContract.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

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

// The merge file and the variables of a template without merge fields. The
// file is opened for writing when it is not open yet, and closed.
bool writeAutomationCsv(const QJsonArray &rendered, QFile &file, QString &error);

// The merge file of a render. When the folder of the output was handed over
// (a render of the server), it is a hidden file beside the output,
// "<.output>-<16 hex digits>.merge.csv", made through that folder for this
// user only: a render that is stopped or killed leaves it only where the
// server clears away what renders left. Otherwise it is a temporary file.
// Either goes with this object.
class AutomationMergeFile
{
public:
    AutomationMergeFile() = default;
    ~AutomationMergeFile();
    AutomationMergeFile(const AutomationMergeFile &) = delete;
    AutomationMergeFile &operator=(const AutomationMergeFile &) = delete;

    bool write(const QString &outputPath, const QJsonArray &rendered, QString &error);
    QString path() const;

private:
    QTemporaryFile m_temporary;
    OpenedFolder m_folder;
    FolderFile m_beside;
};
QMap<QString, QString> firstAutomationRecordVariables(const QJsonArray &rendered);

} // namespace orvo::batch
