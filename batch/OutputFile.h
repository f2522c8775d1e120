#pragma once

// Safe writing of the rendered output: the printer writes a temporary file,
// and only a complete one reaches the name the user gave.

#include <QFile>
#include <QString>

namespace orvo::batch {

// Copies the whole source file into `out` (already open for writing), checking
// every read and write; regular targets are flushed to the disk.
bool copyFileContent(const QString &sourcePath, QFile &out);

// Flushes the open file's data to the disk (a no-op for non-regular files).
bool syncFile(QFile &file);

// Whether the file is a complete PDF document: the header, and a cross-reference
// section where the trailer says it starts, followed by the end marker.
bool isCompletePdf(const QString &path);

// The output of one run. The printer writes printPath(); commit() checks what
// was written and moves it to the target: a regular file (or a missing one) is
// replaced by renaming a temporary file in the same folder, anything else (the
// console, a device, a FIFO) receives a copy written with checked writes. Until
// commit() succeeds nothing is at the target, and the temporary file is removed
// when the object goes.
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
    QString printPath() const { return mTempPath; }
    // Where the committed file can be read: the target, or its path through
    // the descriptor of a handed folder (HandedFolders).
    QString writtenPath() const { return mFinalPath.isEmpty() ? mTarget : mFinalPath; }
    // Whether the target names a PDF document (suffix "pdf" in any case).
    bool isPdf() const;
    // Checks the temporary file and moves it to the target; false on any failure.
    bool commit();

private:
    QString mTarget;
    QString mFinalPath; // the regular file replaced, after following links
    QString mTempPath;
    bool mStream = false;
    bool mCommitted = false;
};

} // namespace orvo::batch
