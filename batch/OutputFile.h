#pragma once

// Safe writing of the rendered output: a temporary file is written, and only
// a complete one reaches the name the user gave.

#include "batch/FolderFile.h"

#include <QFile>
#include <QString>

namespace orvo::batch {

// Flushes the open file's data to the disk (a no-op for non-regular files).
bool syncFile(QFile &file);

// Whether the file is a complete PDF document: the header, and a cross-reference
// section where the trailer says it starts, followed by the end marker.
bool isCompletePdf(const QString &path);
bool isCompletePdf(QIODevice &file);

// The output of one run. A PDF is written to pdfDevice(), other output by a
// printer to printPath(); commit() checks what was written and moves it to
// the target. A regular file (or a missing one) gets a new file in the
// target's own folder, readable by its owner only and written through its
// own descriptor: one without a name until it is complete where the file
// system makes such files, else a hidden one; it is renamed into place with
// the permissions of the file it replaces. Anything else (the console, a
// device, a FIFO) receives a copy, with checked writes, of a file held in
// memory. In a folder handed over by descriptor (HandedFolders) the hidden
// file is always made, a link at the target is never followed and an entry
// there is never replaced. Until commit() succeeds nothing is at the target,
// and the temporary file is removed when the object goes.
class OutputFile
{
public:
    // `console` marks the target as the console output.
    explicit OutputFile(const QString &target, bool console = false);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Creates the temporary file; false when that is not possible.
    bool prepare();
    // Where a PDF writer writes, once prepared.
    QIODevice *pdfDevice();
    // Where a printer writes output other than PDF: the temporary file.
    QString printPath() const { return mPrintPath; }
    // Whether the target names a PDF document (suffix "pdf" in any case).
    bool isPdf() const;
    // Checks the temporary file and moves it to the target; false on any failure.
    bool commit();
    // Why it failed: the system's reason, or a name something else took.
    const QString &problem() const { return mProblem; }

    // The hidden name in the target's folder that a run writing to the file
    // `finalName` uses, at most `nameMax` bytes long: the same for every run
    // of that name (a stopped run's file is removed by the next), or with
    // `random` one of this run alone.
    static QString hiddenName(const QString &finalName, int nameMax, bool random = false);

    // The output of this run committed to `path`, or null.
    static OutputFile *committed(const QString &path);
    // Whether the target name still holds the file written; when not,
    // `error` names it and a link that took it is removed.
    bool checkInPlace(QString &error);
    // The committed file, read through the descriptor it was written with.
    QIODevice &written() { return mFile.file(); }
    qint64 writtenSize() const { return mFile.size(); }

private:
    bool createHidden(bool handed);
    bool fail(const QString &problem);
    QString incompleteReason();

    QString mTarget;
    QString mFinalName; // the name replaced in the folder, after following a link
    QString mPrintPath;
    OpenedFolder mFolder;
    FolderFile mFile;
    QString mProblem;
    bool mStream = false;
    bool mPrepared = false;
    bool mCommitted = false;
};

} // namespace orvo::batch
