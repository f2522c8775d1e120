#pragma once

// The folders of the designer's workspaces (a server workspace with its
// queues, hot folders, inventory and configuration; a proofs or orders
// workspace; the per-user data folder with the reusable object library and
// the snapshot history) are used only when they are real folders inside
// their workspace. A subfolder replaced by a symbolic link is refused with a
// message naming it, so nothing is written to or read from the folder it
// leads to. The workspace root itself may be a link the user chose.

#include <QString>

namespace vestra {

// `folder` (absolute, or relative to `root`) as an absolute clean path when it
// is a real folder inside `root`; missing folders are made when `create`,
// never through a link. Otherwise empty. `error` is set only when the folder
// is refused (a link on the way, or a place outside the workspace) and names
// the refused entry; a folder that is missing or cannot be made leaves it
// empty, for the caller's own message. `linked` tells whether the refusal was
// a link.
QString workspaceFolder(const QString &root, const QString &folder, bool create, QString *error = nullptr,
                        bool *linked = nullptr);

// Whether `path` is `root` or lies below it by its name alone. Such a path is
// a folder of the workspace; any other is a folder the user chose elsewhere.
bool liesInWorkspace(const QString &root, const QString &path);

// The folder `name` of the per-user data folder, made when missing (its path
// also when it could not be made); empty without a per-user data folder or
// when refused (with `error` set).
QString userDataFolder(const QString &name, QString *error = nullptr);

} // namespace vestra
