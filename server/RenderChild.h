#pragma once

// The batch renderer as a child of the server: in a process group of its
// own, and ended by the system when the server ends (however it ends), so
// that no renderer goes on to spool a job after the server is gone.

#include <QList>

class QProcess;

namespace orvo::server {

// Call before the child is started. The descriptors `inherited` (folders the
// server opened) stay open in the child under the same numbers.
void makeChildEndWithServer(QProcess &child, const QList<int> &inherited = {});

// Call before a child is started that may outlive the server (lp): the
// descriptors `inherited` stay open in it under the same numbers, and
// nothing binds it to the server's end.
void passDescriptorsToChild(QProcess &child, const QList<int> &inherited);

// Kills the child and every process of its group.
void killChildGroup(QProcess &child);

} // namespace orvo::server
