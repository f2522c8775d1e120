#pragma once

// The batch renderer as a child of the server: in a process group of its
// own, and ended by the system when the server ends (however it ends), so
// that no renderer goes on to spool a job after the server is gone.

class QProcess;

namespace orvo::server {

// Call before the child is started.
void makeChildEndWithServer(QProcess &child);

// Kills the child and every process of its group.
void killChildGroup(QProcess &child);

} // namespace orvo::server
