#pragma once

#include "batch/PrintBackend.h"

namespace orvo::print {

// Places a copy of the file in a spool folder with a JSON description
// ("ORVO_FILE_PRINT_JOB") beside it. Both files are written under a ".tmp"
// name and renamed, the payload first, so that readers looking for
// "*.job.json" never see a partial file.
class FilePrintBackend : public IPrintBackend
{
public:
    explicit FilePrintBackend(const QString &spoolDirectory);

    QString backendId() const override;
    QString backendName() const override;
    QList<PrinterInfo> listPrinters() const override;
    int printerState(const QString &printerId) const override;
    bool printFile(const QString &printerId, const QString &filePath,
                   const PrintSettings &settings, PrintResult &result) override;

    QString spoolDirectory() const { return mSpoolDirectory; }

    static QString safeFileComponent(const QString &text);
    QString nextOutputPath(const QString &printerId, const QString &sourcePath) const;
    virtual bool writeJobMetadata(const QString &descriptionPath, const QString &printerId,
                                  const QString &sourcePath, const PrintSettings &settings,
                                  const PrintResult &result) const;

private:
    QString mSpoolDirectory;
    // What made the last description fail: a name something else took.
    mutable QString mProblem;
};

} // namespace orvo::print
