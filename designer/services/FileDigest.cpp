/*
 * Hashes a regular file block by block, and hands out a digest only after reading to the end
 * without an error.
 */
#include "services/FileDigest.h"

#include "plugins-api/AtomicFiles.h"

#include <QCryptographicHash>
#include <QFile>

#include <limits>
#include <memory>

namespace vestra {

FileDigest digestFile(const QString &path)
{
    FileDigest digest;
    // Regular files only: a FIFO or a device would block or never end.
    QFile file;
    if (!orvo::files::openRegularFile(file, path, std::numeric_limits<qint64>::max()))
        return digest;
    // Set before reading, so that a failure part way leaves this status, an empty hex and the
    // bytes read so far.
    digest.status = FileDigest::ReadFailed;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    constexpr qint64 kBlock = 256 * 1024;
    const std::unique_ptr<char[]> block(new char[kBlock]);
    for (;;) {
        const qint64 n = file.read(block.get(), kBlock);
        if (n < 0)
            return digest;
        if (n == 0)
            break;
        hash.addData(QByteArrayView(block.get(), n));
        digest.bytes += n;
    }
    // A read of 0 bytes alone does not prove that the end was reached.
    if (file.error() != QFileDevice::NoError)
        return digest;
    digest.status = FileDigest::Ok;
    digest.hex = QString::fromLatin1(hash.result().toHex());
    return digest;
}

QString fileSha256Hex(const QString &path)
{
    return digestFile(path).hex;
}

} // namespace vestra
