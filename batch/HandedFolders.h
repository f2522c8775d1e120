#pragma once

// Folders that the caller (the automation server) opened and handed over as
// inherited descriptors. A file of such a folder is written, read and renamed
// through the descriptor, never through the folder's name, so a folder that
// someone swaps for a link meanwhile cannot send a file anywhere else. The
// folder's name still serves in messages and in what the spool records.

#include <QString>

namespace orvo::batch {

class HandedFolders
{
public:
    // Registers descriptor `fd` as the folder shown as `shownFolder`. False,
    // with the error text, when the descriptor is no open folder or cannot be
    // reached through the system's descriptor paths.
    static bool add(const QString &shownFolder, const QString &fd, QString &error);

    // The path through which the file `path` is reached: for a file directly
    // inside a handed folder, the path through its descriptor; otherwise
    // `path` itself.
    static QString ioPath(const QString &path);

    // Whether `folder` is a handed folder.
    static bool isHanded(const QString &folder);
};

} // namespace orvo::batch
