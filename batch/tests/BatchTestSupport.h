#pragma once

// Helpers for the batch renderer tests: run the program as a user would,
// write small label projects and job files, and read PDFs back with poppler.

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ColorNode.h"
#include "model/FrameRect.h"
#include "model/Layout.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelTextObject.h"
#include "model/Template.h"
#include "model/Variable.h"
#include "model/Variables.h"
#include "model/XmlLabelCreator.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <sys/mount.h>

namespace orvo::test {

// JSON written with single quotes in the tests.
inline QByteArray J(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

struct BatchRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Standard error split into lines, without the final empty one.
    QStringList errLines() const
    {
        QStringList lines = QString::fromUtf8(err).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QString lastErrLine() const { return errLines().value(errLines().size() - 1); }
};

// `extraEnvironment` holds "NAME=value" entries added to the environment.
inline BatchRun runBatch(const QStringList &arguments, const QString &workDir = QString(),
                         const QByteArray &stdinBytes = QByteArray(), const QStringList &extraEnvironment = {})
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    for (const QString &entry : extraEnvironment)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVO_BATCH_PROGRAM), arguments);
    BatchRun run;
    if (!process.waitForStarted(30000))
        return run;
    if (!stdinBytes.isEmpty())
        process.write(stdinBytes);
    process.closeWriteChannel();
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a poppler tool; its standard output, or a null array when it failed.
inline QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000) || process.exitCode() != 0)
        return QByteArray();
    QByteArray out = process.readAllStandardOutput();
    if (out.isNull())
        out = QByteArray("");
    return out;
}

inline int pdfPageCount(const QString &pdf)
{
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString pdfText(const QString &pdf)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// A4 sheet of 2 x 5 labels, 90 x 50 mm.
inline vestra::model::Template tenUpTemplate()
{
    using vestra::model::Distance;
    vestra::model::Template tmplate(QStringLiteral("Test"), QStringLiteral("TEN-UP"), QStringLiteral("Ten labels"),
                                    QStringLiteral("A4"), Distance::mm(210), Distance::mm(297), Distance());
    vestra::model::FrameRect frame(Distance::mm(90), Distance::mm(50), Distance::mm(2), Distance(), Distance(),
                                   QStringLiteral("0"));
    frame.addLayout(vestra::model::Layout(2, 5, Distance::mm(12), Distance::mm(20), Distance::mm(96),
                                          Distance::mm(52)));
    tmplate.addFrame(frame);
    return tmplate;
}

struct ProjectSpec
{
    // Text of the one text object, with ${field} references.
    QString text = QStringLiteral("Label ${name}");
    // Barcode data; empty for none.
    QString barcodeData;
    QString barcodeStyle = QStringLiteral("code39");
    // Merge source type and file; empty type for none.
    QString mergeType;
    QString mergeFile;
    // Declared variables (string type).
    QMap<QString, QString> variables;
};

// Writes a 10-up project; true on success.
inline bool writeProject(const QString &path, const ProjectSpec &spec)
{
    using namespace vestra::model;
    vestra::barcode::Backends::init();
    vestra::merge::Factory::init();
    Model model;
    model.setTmplate(tenUpTemplate());
    model.addObject(new ModelTextObject(Distance::mm(4), Distance::mm(4), Distance::mm(80), Distance::mm(14), false,
                                        spec.text, QStringLiteral("DejaVu Sans"), 12, QFont::Normal, false, false,
                                        ColorNode(QColor(Qt::black)), Qt::AlignLeft, Qt::AlignTop,
                                        QTextOption::WordWrap, 1.0, false));
    if (!spec.barcodeData.isEmpty()) {
        model.addObject(new ModelBarcodeObject(Distance::mm(4), Distance::mm(20), Distance::mm(70), Distance::mm(24),
                                               false, vestra::barcode::Backends::style(QString(), spec.barcodeStyle),
                                               true, true, spec.barcodeData, ColorNode(QColor(Qt::black))));
    }
    for (auto it = spec.variables.begin(); it != spec.variables.end(); ++it)
        model.variables()->addVariable(Variable(Variable::String, it.key(), it.value(),
                                                Variable::Never, QStringLiteral("0")));
    if (!spec.mergeType.isEmpty()) {
        vestra::merge::Merge *source = vestra::merge::Factory::createMerge(spec.mergeType);
        source->setSource(spec.mergeFile);
        model.setMerge(source);
    }
    return XmlLabelCreator::writeFile(&model, path);
}

// Mounts a tiny tmpfs at `mountPoint` with a folder "spool" in it and fills
// it up; false when mounting is not allowed here.
inline bool mountFullFileSystem(const QString &mountPoint)
{
    QDir().mkpath(mountPoint);
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        return false;
    // The spool folder exists; the full disk refuses the copy.
    QDir().mkpath(mountPoint + QStringLiteral("/spool"));
    QFile filler(mountPoint + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    return true;
}

} // namespace orvo::test
