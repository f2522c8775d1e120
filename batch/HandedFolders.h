#pragma once

// Folders that the caller (the automation server) opened and handed over as
// inherited descriptors. A file of such a folder is created, written, read
// and renamed relative to the descriptor, never through the folder's name, so
// a folder that someone swaps for a link meanwhile cannot send a file
// anywhere else. The folder's name still serves in messages and in what the
// spool records.

#include <QString>

namespace orvo::batch {

class HandedFolders
{
public:
    // Registers descriptor `fd` as the folder `shownFolder`, which `what`
    // names in messages ("the folder of --output"). False, with the error
    // text, when the descriptor is no open folder or is another folder than
    // `shownFolder` (compared by device and inode).
    static bool add(const QString &shownFolder, const QString &fd, const QString &what, QString &error);

    // The descriptor of `folder` when it is a handed folder, else -1.
    static int descriptor(const QString &folder);
};

} // namespace orvo::batch
