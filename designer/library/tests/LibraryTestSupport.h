/*
 * Builds small label documents for the tests, turns objects into short strings that can be
 * compared whole, and runs outside programs or moves bytes to and from files. The tool and file
 * helpers report failure through what they return, so the calling test has to check it.
 */
#pragma once

// Helpers of the library tests: documents, objects and outside tools.

#include "model/ColorNode.h"
#include "model/Distance.h"
#include "model/FrameRect.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Template.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest/QtTest>

#include <cmath>

namespace librarytest {

inline vestra::model::Template labelTemplate(double wMm, double hMm)
{
    using vestra::model::Distance;
    vestra::model::Template t(QStringLiteral("Test"), QStringLiteral("T-1"), QStringLiteral("Test"),
                              QStringLiteral("other"), Distance::mm(wMm), Distance::mm(hMm),
                              Distance::mm(wMm));
    vestra::model::FrameRect frame(Distance::mm(wMm), Distance::mm(hMm), Distance(), Distance(),
                                   Distance(), QStringLiteral("0"));
    frame.addLayout(vestra::model::Layout(1, 1, Distance(), Distance(), Distance::mm(wMm),
                                          Distance::mm(hMm)));
    t.addFrame(frame);
    return t;
}

// The caller owns the returned model. The modified flag is cleared after the template is set, so a
// test sees only its own changes.
inline vestra::model::Model *document(double wMm, double hMm)
{
    auto *doc = new vestra::model::Model();
    doc->setTmplate(labelTemplate(wMm, hMm));
    doc->clearModified();
    return doc;
}

inline bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Position and size in millimetres.
inline QString geometry(const vestra::model::ModelObject *o)
{
    // Rounding to a thousandth of a millimetre keeps conversion noise out of the string: 53.99999
    // gives 54.
    auto r = [](double v) { return QString::number(std::round(v * 1000) / 1000, 'g', 10); };
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r(o->x0().mm()), r(o->y0().mm()), r(o->w().mm()), r(o->h().mm()));
}

inline QString className(const vestra::model::ModelObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("::"), -1);
}

struct ToolRun
{
    // Keeps -1 when the program does not start; runTool also sets -1 after a crash.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString &program, const QStringList &args,
                       const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    ToolRun run;
    if (!p.waitForStarted(10000))
        return run;
    if (!input.isEmpty())
        p.write(input);
    // A program reading standard input, such as xmllint with "-", waits until this end of input.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The folder must exist already; a short write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives the same result as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace librarytest
