#pragma once

#include <QString>

namespace vestra {

// SHA-256 of a file read in blocks (never whole into memory).
struct FileDigest
{
    enum Status { Ok, OpenFailed, ReadFailed };
    Status status = OpenFailed;
    QString hex;      // 64 lower-case hexadecimal digits when Ok
    qint64 bytes = 0; // bytes digested
};
FileDigest digestFile(const QString &path);

// The digest of a file's whole content as 64 lower-case hexadecimal digits;
// empty when the file cannot be opened or cannot be read to its end.
QString fileSha256Hex(const QString &path);

} // namespace vestra
