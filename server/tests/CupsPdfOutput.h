#pragma once

// Waits until the private cupsd of a test reports a job as completed: the
// cups-pdf backend has then written its PDF. (cups-pdf names the file of a
// raw PDF job only by the job number, which every private cupsd starts at 1,
// so the file itself cannot be told apart from other tests' files.)

#include "tests/support/CupsTestServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>
#include <QThread>

namespace orvo::server::test {

inline bool waitForCompletedCupsJob(const QString &queue, const QString &requestId, QString &listing)
{
    const QRegularExpression line(QStringLiteral("^%1\\s").arg(QRegularExpression::escape(requestId)),
                                  QRegularExpression::MultilineOption);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        if (orvo::test::CupsTestServer::run(QStringLiteral("lpstat"),
                                            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue},
                                            listing)
            && line.match(listing).hasMatch())
            return true;
        QThread::msleep(250);
    }
    return false;
}

} // namespace orvo::server::test
