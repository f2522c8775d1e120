#pragma once

// The production package: a new folder with the ticket, the readiness and
// preflight reports, the data sample, copies of the data file and the saved
// document, the version snapshot, a README and a manifest of every file with
// its size and SHA-256 digest.

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vestra {

constexpr int kShortRunLimit = 5000;

// The default profile of the target printer, when a loaded plugin offers it.
struct PackagePrinterProfile
{
    QString profileId;
    QString colorMode;
    int dpi = 0;
    bool whiteChannel = false;
};

using PackageSnapshotBuilder =
    std::function<QJsonObject(const QString &packageId, const QString &jobId, const QString &createdAt,
                              const QString &documentCopy, const QString &dataCopy, const QString &packageFolder)>;

// Everything the package takes from the ticket dialog; the builders run at
// their step, the preflight twice (file and manifest).
struct ProductionPackageInputs
{
    QString baseName; // safe file-name base of the document
    QString documentName;
    QString documentPath; // trimmed when used
    bool documentModified = false;
    QString dataPath; // trimmed when used
    QString dataSample; // trimmed when used
    int quantity = 0;
    int selectedRecordCount = 0;
    qint64 estimatedLabelCount = 0;
    QString targetPrinter;
    QString route; // the route's display text
    QString operatorName; // trimmed when used
    QString scheduledAt;
    QString media;
    QJsonObject mediaProfile;
    QJsonObject sheetFeed;
    QJsonObject color;
    std::optional<PackagePrinterProfile> printer;
    std::function<bool()> blocked;
    std::function<QJsonObject()> ticket;
    std::function<QString()> readinessReport;
    std::function<QJsonObject()> preflight;
    PackageSnapshotBuilder snapshot;
};

struct PackageWriteResult
{
    bool ok = false;
    QString folder; // absolute path of the package folder
    QString error;  // the step's message when !ok
    QStringList files;
};

// Writes the package into a new folder inside `chosenFolder`, one file after
// the other; stops at the first failure and keeps what was written.
PackageWriteResult writeProductionPackage(const QString &chosenFolder, const ProductionPackageInputs &inputs,
                                          const QDateTime &now);

// The README's lines (without the final line feed).
struct PackageReadmeFacts
{
    QString packageId;
    QString jobId;
    QString createdAt;
    QString documentName;
    QString targetPrinter;
    QString media;
    QString route;
    QString scheduledAt;
    qint64 estimatedLabelCount = 0;
    QString readiness;
    QStringList filesBefore; // files written before the README
};
QString productionPackageReadme(const PackageReadmeFacts &facts);

// Text as a file written in text mode, with one line feed added.
QByteArray productionTextFileBytes(const QString &text);

// Save Package...: asks for the folder, writes, reports. `dialog` parents the
// boxes, `mainWindow` owns the status bar.
void saveProductionPackage(QWidget *dialog, QWidget *mainWindow, const ProductionPackageInputs &inputs);

} // namespace vestra
