/*
 * Gives prepress exporters their rounding, folder and file output steps as free functions that
 * share no state. Both writers follow one sequence: open a QSaveFile, write, then commit. Until
 * the commit an existing target keeps its old content, so a failed write leaves the previous file
 * in place.
 */
#include "plugins/export_prepress_common/PrepressCommon.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>

namespace orvo::prepress {

double roundHalfAway(double value)
{
    const double rounded = std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5);
    // -0.3 becomes -0.8 and truncates to -0.0; adding 0.0 turns that into plain 0.0.
    return rounded + 0.0;
}

int dotsPerMeter(int dpi)
{
    // 300 dpi gives 11811.03, returned as 11811.
    return int(roundHalfAway(dpi * 39.3701));
}

bool preparePlateFolder(const QString &outputPath, QString *folder)
{
    const QFileInfo info(outputPath);
    QString path;
    // A missing "out/a.png" counts as a folder and is created under that name below; only when it
    // exists as a file is "out" chosen.
    if (!outputPath.isEmpty() && (!info.exists() || info.isDir()))
        path = info.absoluteFilePath();
    else if (outputPath.isEmpty())
        path = QDir::currentPath();
    else
        path = info.absolutePath();
    *folder = path;
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool prepareParentFolder(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

bool writePlateImage(const QImage &image, const QString &path, bool tiff, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, tiff ? QByteArrayLiteral("TIFF") : QByteArrayLiteral("PNG"));
    writer.setQuality(100);
    if (tiff)
        writer.setCompression(1);
    if (!writer.write(image)) {
        *error = writer.errorString();
        // The encoder can fail without the file noting an error, so the partial data is dropped
        // explicitly.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(data) != data.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QJsonObject jsonObjectOption(const QVariant &value)
{
    // The stored type is matched exactly, so a string holding JSON text is not parsed and gives
    // {}.
    if (value.typeId() == QMetaType::QVariantMap)
        return QJsonObject::fromVariantMap(value.toMap());
    if (value.typeId() == QMetaType::QVariantHash)
        return QJsonObject::fromVariantHash(value.toHash());
    if (value.typeId() == QMetaType::QJsonObject)
        return value.toJsonObject();
    return QJsonObject();
}

bool hasNonZeroPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        // Stops at the width, not at bytesPerLine: scan lines are padded to 4 bytes, and padding
        // bytes are not pixels.
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0)
                return true;
        }
    }
    return false;
}

} // namespace orvo::prepress
