#pragma once

// Checks of submitted automation jobs and of claimed job files, the error
// codes of validation messages, the print-spool sidecar readers and the
// published job schema.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>

namespace orvo::server {

QJsonObject validatedAutomationJobRequest(const QByteArray &body, QString &error);
QJsonObject automationJobErrorDetails(const QString &message);
bool validateProcessingJob(const QJsonObject &job, QString &error);

QString sidecarStringValue(const QJsonObject &sidecar, const QStringList &keys);
QString printSpoolOutputRoute(const QJsonObject &sidecar);
QString officialDriverPrinterName(const QJsonObject &sidecar);

#ifdef Q_OS_WIN
QString windowsLastErrorText();
#endif
std::wstring toWideString(const QString &text);

QJsonObject automationJobSchema();

} // namespace orvo::server
