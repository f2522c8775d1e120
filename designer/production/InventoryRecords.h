#pragma once

// Values of the inventory tool's three forms and the records built from them.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace vestra {

struct MediaValues
{
    QString mediaId;
    QString name;
    double widthMm = 1.0;
    QString material;
    QString supplier;
    double unitCost = 0.0;
};

struct RollValues
{
    QString rollId;
    QString mediaId;
    double initialLengthMm = 50000.0;
    double remainingMm = 50000.0;
    double reorderThresholdMm = 5000.0;
};

struct MovementValues
{
    QString rollId;
    int quantity = 100;
    double labelLengthMm = 0.1;
    double gapMm = 0.0;
    double setupWasteMm = 0.0;
    double calibrationWasteMm = 0.0;
    double remainingBeforeMm = -1.0;
    double reorderThresholdMm = -1.0;
};

// Records as written to the files; texts are trimmed.
QJsonObject mediaRecord(const MediaValues &values, const QDateTime &now);
QJsonObject rollRecord(const RollValues &values, const QDateTime &now);
QJsonObject movementRecord(const MovementValues &values, const QString &movementId,
                           const QDateTime &now);

} // namespace vestra
