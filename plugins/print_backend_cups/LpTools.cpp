/*
 * Lists printers and submits files by running lpstat and lp and reading their text output. runTool
 * starts a tool, waits for it and reports whether it ran, ended in time and succeeded; the other
 * functions build its arguments or parse what it printed. listDestinations first asks for the
 * default printer and then merges the printer and device lines by name. printFile checks the file,
 * gathers the arguments and turns the outcome into a PrintResult. The calls block until the tool
 * ends or its time limit passes.
 */
#include "plugins/print_backend_cups/LpTools.h"

#include "plugins-api/PluginExport.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace orvo::plugins::lp {

namespace {

constexpr int LpstatTimeoutMs = 5000;
constexpr int DefaultLpTimeoutMs = 60000;
// Limits the wait for a killed tool to end, so that it cannot hold up the caller for good.
constexpr int KillWaitMs = 5000;

enum class RunState { NotStarted, TimedOut, Finished };

// Output and ok are filled in just for the Finished state; otherwise they keep their defaults, and
// output from before a timeout is dropped.
struct ToolRun
{
    RunState state = RunState::NotStarted;
    bool ok = false; // normal exit with code 0
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ToolRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted())
        return run;
    // Closing the input gives the tool an end of file at once, so it cannot sit waiting for text
    // from us.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(KillWaitMs);
        run.state = RunState::TimedOut;
        return run;
    }
    run.state = RunState::Finished;
    // A crash can leave any exit code, so the kind of exit is tested as well.
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

PrintBackendDestination &destinationNamed(QMap<QString, PrintBackendDestination> &all, const QString &name,
                                          const QString &defaultName)
{
    // Creates the entry the first time a name is seen and returns the same one later, so the
    // "printer" and "device for" lines of one printer fill a single destination in either order.
    PrintBackendDestination &destination = all[name];
    destination.id = name;
    destination.name = name;
    // An empty default name matches no printer, so none is marked then.
    destination.isDefault = name == defaultName;
    return destination;
}

} // namespace

QString defaultPrinterName()
{
    const ToolRun run = runTool(QStringLiteral("lpstat"), {QStringLiteral("-d")}, LpstatTimeoutMs);
    if (run.state != RunState::Finished || !run.ok)
        return {};
    // From "system default destination: office" this takes "office". Without such a line the
    // result is empty.
    static const QRegularExpression pattern(QStringLiteral("system default destination:\\s*(\\S+)"));
    const QString text = QString::fromLocal8Bit(run.out).trimmed();
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QList<PrintBackendDestination> listDestinations(PluginContext *context, const BackendStyle &style)
{
    // This is an lpstat run of its own, so listing can take up to two time limits. If it fails,
    // the list is still built, with no default marked.
    const QString defaultName = defaultPrinterName();
    const ToolRun run =
        runTool(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("-v")}, LpstatTimeoutMs);
    // The warning is for a failed run. A run that succeeds but names no printer gives an empty
    // list without one.
    if (run.state != RunState::Finished || !run.ok) {
        logWarning(context, style.noListWarning);
        return {};
    }

    // The name ends at the first colon, so colons inside the device address stay in the second
    // part.
    static const QRegularExpression devicePattern(QStringLiteral("^device for ([^:]+):\\s*(.+)$"));
    QMap<QString, PrintBackendDestination> all;
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1String("printer "))) {
            const QStringList pieces = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (pieces.size() < 2)
                continue;
            // The second word is the name: "printer office is idle" gives "office", and the whole
            // line is kept as the status.
            PrintBackendDestination &destination = destinationNamed(all, pieces.at(1), defaultName);
            destination.status = line;
        } else if (line.startsWith(QLatin1String("device for "))) {
            const QRegularExpressionMatch match = devicePattern.match(line);
            if (!match.hasMatch())
                continue;
            PrintBackendDestination &destination = destinationNamed(all, match.captured(1), defaultName);
            destination.attributes.insert(QStringLiteral("deviceUri"), match.captured(2));
        }
    }
    // QMap keeps its keys sorted, which gives the ascending order by name.
    return all.values();
}

void appendOption(QStringList &arguments, const QString &key, const QVariant &value)
{
    const QString text = value.toString().trimmed();
    if (key.trimmed().isEmpty() || text.isEmpty())
        return;
    // Key and value form one argument, so blanks inside the value need no quoting.
    arguments << QStringLiteral("-o") << QStringLiteral("%1=%2").arg(key, text);
}

QStringList optionArguments(const PrintJob &job, const BackendStyle &style)
{
    QStringList arguments;
    // The order is that of the style, not of the job. Keys are not checked for duplicates: one
    // that is also in "lpOptions" is passed twice, this one first.
    for (const QString &key : style.namedOptionKeys) {
        if (job.options.contains(key))
            appendOption(arguments, key, job.options.value(key));
    }
    // This option is a bare flag without a value, and it is left out when false.
    if (job.options.value(QStringLiteral("fit-to-page")).toBool())
        arguments << QStringLiteral("-o") << QStringLiteral("fit-to-page");
    QStringList maps;
    if (style.withEpsonOptions)
        maps << QStringLiteral("epsonOptions");
    maps << QStringLiteral("lpOptions");
    for (const QString &mapKey : std::as_const(maps)) {
        // A missing entry gives an empty map, so the loop adds nothing.
        const QVariantMap map = job.options.value(mapKey).toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            appendOption(arguments, it.key(), it.value());
    }
    return arguments;
}

PrintResult printFile(const PrintJob &job, const BackendStyle &style)
{
    PrintResult result;
    const QFileInfo file(job.filePath);
    // A folder fails this test as well as a missing file, and lp is not started for either.
    if (!file.isFile()) {
        result.errors << QStringLiteral("Input file does not exist: %1").arg(job.filePath);
        return result;
    }

    QStringList arguments;
    const QString printer = job.printerName.trimmed();
    // Without "-d" lp picks the destination itself.
    if (!printer.isEmpty())
        arguments << QStringLiteral("-d") << printer;
    // A count of zero or less is sent as one copy.
    arguments << QStringLiteral("-n") << QString::number(job.copies < 1 ? 1 : job.copies);
    // A title in the options wins even when it is empty, and then no "-t" is passed. Otherwise the
    // file name without its last suffix is used: "label.back.pdf" gives "label.back".
    const QString title = job.options.contains(QStringLiteral("title"))
        ? job.options.value(QStringLiteral("title")).toString()
        : file.completeBaseName();
    if (!title.isEmpty())
        arguments << QStringLiteral("-t") << title;
    arguments << optionArguments(job, style);
    // The file goes last, absolute and after "--", so no name reads as an option.
    arguments << QStringLiteral("--") << file.absoluteFilePath();

    int timeoutMs = DefaultLpTimeoutMs;
    if (job.options.contains(QStringLiteral("timeoutMs"))) {
        timeoutMs = job.options.value(QStringLiteral("timeoutMs")).toInt();
        // QProcess takes -1 as "wait without limit", so negative values get the default of 60
        // seconds.
        if (timeoutMs < 0)
            timeoutMs = DefaultLpTimeoutMs;
    }

    const ToolRun run = runTool(QStringLiteral("lp"), arguments, timeoutMs);
    if (run.state == RunState::NotStarted) {
        result.errors << QStringLiteral("lp could not be started.");
        return result;
    }
    if (run.state == RunState::TimedOut) {
        result.errors << QStringLiteral("lp did not finish before timeout.");
        return result;
    }

    const QString out = QString::fromLocal8Bit(run.out).trimmed();
    const QString err = QString::fromLocal8Bit(run.err).trimmed();
    // The output is stored before the exit code is looked at, so a failed run carries it too. A
    // run that did not start or timed out has no metadata.
    result.metadata.insert(QStringLiteral("stdout"), out);
    result.metadata.insert(QStringLiteral("stderr"), err);
    result.metadata.insert(QStringLiteral("backend"), style.backendWord);
    if (!run.ok) {
        // The error text comes from stderr, or from stdout when stderr is blank.
        result.errors << (err.isEmpty() ? out : err);
        return result;
    }
    // The exit code alone decides success. If no request id is found below, the job still counts
    // as sent and backendJobId is left unset.
    result.success = true;
    static const QRegularExpression requestId(QStringLiteral("(request id is|request-id is|request is)\\s+([^\\s]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // "request id is office-12 (1 file(s))" gives "office-12": the id ends at the next blank.
    const QRegularExpressionMatch match = requestId.match(out);
    if (match.hasMatch())
        result.backendJobId = match.captured(2);
    return result;
}

} // namespace orvo::plugins::lp
