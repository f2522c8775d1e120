// orvo-label-batch: prints a label project, or renders an automation job to a
// PDF file, from the command line; can hand the result to a file print spool.

#include "batch/AutomationJob.h"
#include "batch/HandedFolders.h"
#include "batch/OutputFile.h"
#include "batch/PrintBackend.h"

#include "barcode/Backends.h"
#include "merge/DataSourcePlugins.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/Text.h"
#include "merge/TextCsvKeys.h"
#include "model/Db.h"
#include "model/FileUtil.h"
#include "model/Frame.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "model/Version.h"
#include "model/XmlLabelParser.h"
#include "plugins-api/AutomationJobContract.h"
#include "plugins-api/PluginFolders.h"
#include "render/PageRenderer.h"
#include "render/PdfPageBox.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

using namespace vestra;

// The value "-" is turned into these names, and later tests compare against them, so typing the
// path itself takes the same road as "-".
const QString STDIN_FILENAME = QStringLiteral("/dev/stdin");
const QString STDOUT_FILENAME = QStringLiteral("/dev/stdout");

// Both ids must match the file spool backend that createPrintBackendManager adds for a non-empty
// folder: the manager routes by the first, the backend picks its printer by the second.
const QString kFileBackendId = QStringLiteral("com.orvo.print.file");
const QString kFileSpoolPrinterId = QStringLiteral("file-spool");

// The resolution of PDF output, that of a printer in high resolution mode.
constexpr int kPdfResolution = 1200;

// Looks the text up under the context "main", so the translation files must use that context too.
// A text without a translation comes back unchanged.
QString tr(const char *text)
{
    return QCoreApplication::translate("main", text);
}

// Takes the length from the array and not from a terminating zero, and flushes at once so that the
// bytes are out before the program returns.
void writeStdout(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// One object per command line option, used twice: list() hands them to the parser, and both roads
// ask the parser for values by the same objects. The initialisers call tr(), so an instance has to
// be made after the translators are installed.
struct Options
{
    // Description and default are filled in by the constructor, because they depend on whether the
    // help text was asked for.
    QCommandLineOption printer{{"p", "printer"}, QString(), tr("printer")};
    QCommandLineOption input{{"i", "input"}, tr("Set merge input to <source> (typically a filename). Set to \"-\" for stdin."),
                             tr("source"), QString()};
    QCommandLineOption output{{"o", "output"}, tr("Set output filename to <filename>. Set to \"-\" for stdout. (Default=\"output.pdf\")"),
                              tr("filename"), QStringLiteral("output.pdf")};
    QCommandLineOption fileSpoolDir{QStringLiteral("file-spool-dir"),
                                    tr("Copy rendered output into ORVO file print spool directory <dir>."), tr("dir")};
    QCommandLineOption sheets{{"s", "sheets"}, tr("Set number of sheets to <n>. (Default=1)"), tr("n"), QStringLiteral("1")};
    QCommandLineOption copies{{"c", "copies"}, tr("Set number of copies to <n>. (Default=1)"), tr("n"), QStringLiteral("1")};
    QCommandLineOption collate{{"a", "collate"}, tr("Collate merge copies.")};
    QCommandLineOption group{{"g", "group"}, tr("Start each merge group on a new page.")};
    QCommandLineOption first{{"f", "first"}, tr("Set starting position to <n>. (Default=1)"), tr("n"), QStringLiteral("1")};
    QCommandLineOption outlines{{"l", "outlines"}, tr("Print label outlines.")};
    QCommandLineOption cropMarks{{"m", "crop-marks"}, tr("Print crop marks.")};
    QCommandLineOption reverse{{"r", "reverse"}, tr("Print in reverse (mirror image).")};
    // The help text puts angle brackets around a value name, so "var>=<value" is shown as
    // <var>=<value>.
    QCommandLineOption define{{"D", "define"}, tr("Set user variable <var> to <value>"), tr("var>=<value")};
    QCommandLineOption automationJob{QStringLiteral("automation-job"), tr("Render an ORVO automation job JSON file."),
                                     tr("file")};
    QCommandLineOption automationPreview{QStringLiteral("automation-preview"),
                                         tr("Print automation job record preview JSON without rendering.")};
    QCommandLineOption automationPreviewLimit{QStringLiteral("automation-preview-limit"),
                                              tr("Limit automation preview to <n> expanded records. (Default=10)"),
                                              tr("n"), QStringLiteral("10")};
    // Not part of list(): main adds it after the help and version options. Option names are
    // case-sensitive, so -V stays apart from the -v of the standard version option.
    QCommandLineOption versionDetails{{"V", "Version"}, tr("More detailed version information.")};
    // For a calling program: the folders of the output file and of the spool
    // are open already as these inherited descriptors, and are written
    // through them only (not shown in the help).
    QCommandLineOption outputDirFd{QStringLiteral("output-dir-fd"),
                                   QStringLiteral("The folder of the output file is open as descriptor <n>."),
                                   QStringLiteral("n")};
    QCommandLineOption fileSpoolDirFd{QStringLiteral("file-spool-dir-fd"),
                                      QStringLiteral("The file print spool directory is open as descriptor <n>."),
                                      QStringLiteral("n")};

    // The default printer is looked up only for the help text: asking the
    // printing system costs time and memory that file output does not need.
    explicit Options(bool describeDefaultPrinter)
    {
        // Without a help request the default is an empty string. That is harmless to printing, as
        // projectRoad reads this option only when it is set and otherwise asks for the default
        // printer itself.
        const QString defaultPrinter = describeDefaultPrinter ? QPrinterInfo::defaultPrinterName() : QString();
        printer.setDescription(tr("Send output to <printer>. (Default=\"%1\")").arg(defaultPrinter));
        printer.setDefaultValue(defaultPrinter);
        // Hidden options are still parsed like the others; only the help listing leaves them out.
        outputDirFd.setFlags(QCommandLineOption::HiddenFromHelp);
        fileSpoolDirFd.setFlags(QCommandLineOption::HiddenFromHelp);
    }

    // The order here is the order in the help text. An option missing from this list and not added
    // separately is unknown to the parser, which then ends the program when a user passes it.
    QList<QCommandLineOption> list() const
    {
        return {printer, input, output, fileSpoolDir, sheets, copies, collate, group,
                first, outlines, cropMarks, reverse, define, automationJob,
                automationPreview, automationPreviewLimit, outputDirFd, fileSpoolDirFd};
    }
};

// Base 10 is fixed, so "010" is 10 and not an octal number. Text that is no number gives 0, which
// checkFirstPosition then refuses for --first.
int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// Prefers the reason kept by the output file and falls back to a plain line when there is none, or
// no output object. The reason goes through qUtf8Printable because the debug stream would put
// quotes around a QString.
void reportOutputFailure(const QString &outputFileName, const orvo::batch::OutputFile *output)
{
    if (output && !output->problem().isEmpty())
        qWarning().nospace() << "Error: could not write output file " << outputFileName << ": "
                             << qUtf8Printable(output->problem());
    else
        qWarning() << "Error: could not write output file" << outputFileName;
}

// Called only where a printer is really needed, as constructing a QPrinter brings in the printing
// system.
std::unique_ptr<QPrinter> makePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setColorMode(QPrinter::Color);
    return printer;
}

// Makes the temporary file in the output file's folder and, for output other
// than PDF, a printer writing it; false after the error line when the file
// cannot be made.
bool prepareOutputFile(std::unique_ptr<QPrinter> &printer, orvo::batch::OutputFile &output,
                       const QString &outputFileName)
{
    // Has to come first: the printer below is given the path that belongs to the prepared file.
    if (!output.prepare()) {
        reportOutputFailure(outputFileName, &output);
        return false;
    }
    // For PDF output `printer` stays null, and printPages takes that null as the sign to use a PDF
    // writer.
    if (!output.isPdf()) {
        printer = makePrinter();
        // The printer writes to the prepared path and not to the name the user gave; commit() in
        // printPages completes the move to that name.
        printer->setOutputFileName(output.printPath());
    }
    return true;
}

// Prints every page, PDF files through a writer of their own (no printer) and
// the rest through the printer; reports a destination that cannot be opened
// or written. File output reaches its name only when it was written completely.
bool printPages(const model::PageRenderer &renderer, QPrinter *printer, const QString &printerName,
                const QString &outputFileName, orvo::batch::OutputFile *output)
{
    // Stays false when there is no device or the destination is refused, so those cases end in the
    // same error reports as a failed rendering.
    bool printed = false;
    // A null printer comes only from prepareOutputFile, so `output` is never null in this branch.
    // A caller that passes neither would break here.
    if (!printer) {
        // Written through the file the output made, never reopened by name.
        QIODevice *device = output->pdfDevice();
        if (device) {
            // The inner block ends the writer's life before the page boxes are changed, so nothing
            // else is writing to the device by then.
            QPdfWriter writer(device);
            writer.setResolution(kPdfResolution);
            printed = renderer.print(&writer);
        }
        // Only a completely rendered file is adjusted. `printed` can be true only if the device
        // was there, which is what allows the dereference.
        if (printed)
            model::setExactPdfPageBoxes(*device, renderer.pageRect().size());
    } else {
        // The toolkit keeps its previous printer for a name it does not know, and
        // without printers it prints to a PDF printer that has no file.
        const bool destinationOk = !outputFileName.isEmpty()
                                   || (printer->outputFormat() == QPrinter::NativeFormat && !printerName.isEmpty()
                                       && printer->printerName() == printerName && printer->isValid());
        // Nothing is rendered for a refused destination. If "Office" is asked for but unknown,
        // printerName() still gives the earlier name, the comparison fails and the caller gets an
        // error instead of pages on another printer.
        printed = destinationOk && renderer.print(printer);
    }
    // A non-empty file name marks file output; both roads leave it empty only for real printers.
    // The order of the tests matters: commit() runs only after successful rendering, so a failed
    // run never puts a partial file under the final name.
    if (!outputFileName.isEmpty()) {
        if (printed && output && output->commit())
            return true;
        reportOutputFailure(outputFileName, output);
        return false;
    }
    if (printed)
        return true;
    qWarning() << "Error: could not print to printer" << printerName;
    return false;
}

// Whether a merge file can be read; reports why not, naming it as `what`
// ("merge input", "merge source").
bool checkMergeFile(const QString &source, const char *what)
{
    // Only whether the file opens is of interest here; the probe closes again on return and the
    // merge source opens the file for itself later. The size bound is the one of the text merge
    // reader, so an oversized file is refused before printing starts.
    QFile probe;
    model::FileUtil::ReadError error = model::FileUtil::ReadError::None;
    if (model::FileUtil::openRegularFile(probe, source, merge::Text::MAX_FILE_BYTES, &error))
        return true;
    qWarning().nospace() << "Error: could not read " << what << " " << source << ": the file "
                         << qUtf8Printable(model::FileUtil::readErrorText(error, merge::Text::MAX_FILE_BYTES));
    return false;
}

// A merge type stored in the project that no registered source reads would
// print from no source at all.
bool checkMergeTypeAvailable(const model::Model &document)
{
    // An empty string means that the document's merge type is available.
    const QString type = document.unavailableMergeType();
    if (type.isEmpty())
        return true;
    qWarning() << "Error: merge source type" << type
               << "is not available: no installed data-source plugin reads it.";
    return false;
}

// A merge source whose reader failed: its own reason, not an empty source.
bool checkMergeReadable(const model::Model &document)
{
    // A document without a merge object passes, as there is nothing to read.
    const merge::Merge *source = document.merge();
    if (!source || source->readError().isEmpty())
        return true;
    qWarning().nospace() << "Error: could not read merge source " << source->source() << ": "
                         << qUtf8Printable(source->readError());
    return false;
}

// A merge document whose source gave no record to print.
bool checkMergeRecords(const model::Model &document)
{
    // The read error is checked before the record count; otherwise a source that failed to read
    // would be reported as one without records.
    const merge::Merge *source = document.merge();
    if (!checkMergeReadable(document))
        return false;
    // The class is compared by its full name as text, so renaming it or its namespace compiles
    // without complaint but makes documents without a merge fail here.
    if (!source || source->inherits("vestra::merge::None") || source->nSelectedRecords() > 0)
        return true;
    // Without a source name there is nothing to quote, so the message leaves it out.
    if (source->source().isEmpty())
        qWarning() << "Error: the merge source has no records.";
    else
        qWarning() << "Error: merge source" << source->source() << "has no records.";
    return false;
}

// Whether the merge file stored in the project can be read: a missing or
// unreadable one would print no labels, or labels without their records.
bool checkStoredMergeSource(const model::Model &document)
{
    // Only file sources with a name are probed; a source of another kind, or one not yet given a
    // file, passes here and is left to the later checks.
    const merge::Merge *source = document.merge();
    if (!source || merge::Factory::idToType(source->id()) != merge::Factory::FILE || source->source().isEmpty())
        return true;
    return checkMergeFile(source->source(), "merge source");
}

// Standard input read whole, within the bound of the merge file reader.
bool readStandardInput(QByteArray &bytes)
{
    // 256 shifted left by 20 bits is 268,435,456 bytes, or 256 MiB.
    constexpr qint64 maxBytes = qint64(256) << 20;
    QFile in;
    // Wraps the stream that is already open; closing the QFile leaves the stream itself open.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    // One byte more than allowed is asked for, to tell a full input from a longer one: 268,435,456
    // bytes pass, while 268,435,457 are refused instead of being cut off unnoticed.
    bytes = in.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        // The caller must not go on with the first part of an oversized input.
        bytes.clear();
        return false;
    }
    return true;
}

// Positions count from 1 on the command line and from 0 in the renderer, so callers pass first - 1
// after this check; --first 1 becomes start item 0. A value of 0 would otherwise give -1.
bool checkFirstPosition(int first)
{
    if (first >= 1)
        return true;
    qWarning() << "Error: --first must be at least 1.";
    return false;
}

// Prints one project file. The project is loaded first, then the destination is chosen, then the
// merge source is settled and checked, and only then are the pages rendered; spooling comes last
// because it needs the finished file. Returns 0, or -1 after any failed step.
int projectRoad(const QCommandLineParser &parser, const Options &options,
                const QMap<QString, QString> &definitions)
{
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        qWarning() << "Error: missing vestra project file.";
        return -1;
    }
    if (files.size() > 1) {
        qWarning() << "Error: batch mode supports only one vestra project file.";
        return -1;
    }
    qDebug() << "Batch mode.";

    QString fileName = files.first();
    if (fileName == QLatin1String("-"))
        fileName = STDIN_FILENAME;
    qDebug() << "Project file =" << fileName;

    // The parser returns a plain pointer that this object takes over; null means the project could
    // not be read.
    std::unique_ptr<model::Model> document;
    if (fileName == STDIN_FILENAME) {
        // A project on standard input takes relative paths from the working folder.
        QByteArray bytes;
        if (!readStandardInput(bytes)) {
            qWarning() << "Error: could not read the project from standard input.";
            return -1;
        }
        document.reset(model::XmlLabelParser::readBuffer(bytes));
    } else {
        document.reset(model::XmlLabelParser::readFile(fileName));
    }
    if (!document || !checkMergeTypeAvailable(*document))
        return -1;
    // With --input the stored source is about to be replaced, so a missing stored file must not
    // stop the run.
    if (!parser.isSet(options.input) && !checkStoredMergeSource(*document))
        return -1;
    document->variables()->setVariables(definitions);

    // Declared before the printer so that it is destroyed after it: the printer may be writing to
    // the path this object made. It also has to live until printPages commits it.
    std::unique_ptr<orvo::batch::OutputFile> output;
    // None for PDF files, which need no printing system.
    std::unique_ptr<QPrinter> printer;
    QString outputFileName;
    QString printerName;
    // --printer wins over --output. The file name then stays empty, which tells printPages to
    // check and use a real printer.
    if (parser.isSet(options.printer)) {
        printerName = parser.value(options.printer);
        qDebug() << "Printer =" << printerName;
        printer = makePrinter();
        // An unknown name is not reported here; printPages finds it by comparing the names before
        // it prints.
        printer->setPrinterName(printerName);
    } else if (parser.isSet(options.output) || parser.isSet(options.fileSpoolDir)) {
        // When only --file-spool-dir was given, this yields the default, so the labels go to
        // output.pdf and are spooled from there.
        outputFileName = parser.value(options.output);
        if (outputFileName == QLatin1String("-"))
            outputFileName = STDOUT_FILENAME;
        qDebug() << "Output =" << outputFileName;
        output = std::make_unique<orvo::batch::OutputFile>(outputFileName, outputFileName == STDOUT_FILENAME);
        if (!prepareOutputFile(printer, *output, outputFileName))
            return -1;
    } else {
        // The new printer already stands for the system default. The name is kept for the check in
        // printPages; with no default printer it is empty and printing is refused there.
        printerName = QPrinterInfo::defaultPrinterName();
        qDebug() << "Batch mode.  printer =" << printerName;
        printer = makePrinter();
    }

    // Records from standard input are read through a file of their own, as
    // the merge sources read regular files only.
    QTemporaryFile stdinRecords;
    if (parser.isSet(options.input)) {
        QString source = parser.value(options.input);
        if (source == QLatin1String("-"))
            source = STDIN_FILENAME;
        qDebug() << "Merge source =" << source;
        if (source == STDIN_FILENAME) {
            QByteArray bytes;
            // The size comparison catches a short write, for example on a full disk, and the flush
            // makes the records visible to the merge source, which opens the file by name.
            if (!readStandardInput(bytes) || !stdinRecords.open() || stdinRecords.write(bytes) != bytes.size()
                || !stdinRecords.flush()) {
                qWarning() << "Error: could not read merge records from standard input.";
                return -1;
            }
            // Closing keeps the file on disk. It is removed when stdinRecords is destroyed at the
            // end of the function, so the object must stay outside this block.
            stdinRecords.close();
            document->merge()->setSource(stdinRecords.fileName());
        } else {
            // A project without a file merge source ignores the input.
            if (merge::Factory::idToType(document->merge()->id()) == merge::Factory::FILE
                && !checkMergeFile(source, "merge input"))
                return -1;
            document->merge()->setSource(source);
        }
    }
    // Has to follow the change of source above, so that the records counted are those of the
    // source that will be printed.
    if (!checkMergeRecords(*document))
        return -1;

    model::PageRenderer renderer(document.get());
    // Frame "0" gives the number of labels on one sheet. Without that frame the count is 0, and so
    // is any number of copies worked out from it.
    const int labelsPerSheet = document->frame(QStringLiteral("0")) ? document->frame(QStringLiteral("0"))->nLabels() : 0;
    const int first = toInt(parser.value(options.first));
    // Merge fields decide first: a merge document takes --copies and --first and does not look at
    // --sheets.
    if (!document->merge()->keys().isEmpty()) {
        if (!checkFirstPosition(first))
            return -1;
        renderer.setNCopies(toInt(parser.value(options.copies)));
        renderer.setStartItem(first - 1);
        renderer.setIsCollated(parser.isSet(options.collate));
        // The option and the setter have opposite senses: --group asks for a new page per group,
        // so groups are contiguous when it is absent.
        renderer.setAreGroupsContiguous(!parser.isSet(options.group));
    } else if (parser.isSet(options.sheets)) {
        // Whole sheets are expressed as copies: --sheets 3 with 24 labels per sheet gives 72
        // copies from start item 0. This option comes before --copies, and --first has no part in
        // it.
        renderer.setNCopies(toInt(parser.value(options.sheets)) * labelsPerSheet);
        renderer.setStartItem(0);
    } else if (parser.isSet(options.copies)) {
        if (!checkFirstPosition(first))
            return -1;
        // For example, --copies 5 --first 4 prints five labels from start item 3, leaving the
        // first three positions empty.
        renderer.setNCopies(toInt(parser.value(options.copies)));
        renderer.setStartItem(first - 1);
    } else {
        // With neither option, one full sheet is printed.
        renderer.setNCopies(labelsPerSheet);
        renderer.setStartItem(0);
    }
    renderer.setPrintOutlines(parser.isSet(options.outlines));
    renderer.setPrintCropMarks(parser.isSet(options.cropMarks));
    renderer.setPrintReverse(parser.isSet(options.reverse));

    const int nItems = renderer.nItems();
    const int nPages = renderer.nPages();
    if (nPages == 1 && nItems == 1)
        qDebug() << "Printing 1 item on 1 page.";
    else if (nPages == 1)
        qDebug() << "Printing" << nItems << "items on 1 page.";
    else
        qDebug() << "Printing" << nItems << "items on" << nPages << "pages.";

    if (!printPages(renderer, printer.get(), printerName, outputFileName, output.get()))
        return -1;

    // main refuses --file-spool-dir together with --printer or stdout, so a file name is set here.
    // The file has been committed by now and can be read under that name.
    if (parser.isSet(options.fileSpoolDir)) {
        const orvo::print::PrintBackendManager manager = orvo::print::createPrintBackendManager(parser.value(options.fileSpoolDir));
        orvo::print::PrintSettings settings;
        // The requested copies are already laid out in the file; passing the number on again would
        // multiply them.
        settings.copies = 1;
        // A null printer means that the PDF writer made the file, so its fixed resolution is
        // reported.
        settings.dpi = printer ? printer->resolution() : kPdfResolution;
        orvo::print::PrintResult result;
        if (!manager.printFile(kFileBackendId, kFileSpoolPrinterId, outputFileName, settings, result)) {
            qWarning() << "Error: could not spool rendered output:" << result.errors.join(QLatin1Char(' '));
            return -1;
        }
        qDebug() << "Spooled output =" << result.outputPath;
    }
    return 0;
}

// Renders an automation job. The job's records are prepared, checked, selected and expanded by
// quantity before the template is opened; they then reach the template through a merge file or, if
// it has no merge, as variables from the first record. Output is always a file, which may then be
// spooled with details of the job.
int automationRoad(const QCommandLineParser &parser, const Options &options)
{
    using namespace orvo::batch;
    using orvo::plugins::contract_detail::text;
    using orvo::plugins::contract_detail::textOr;
    using orvo::plugins::contract_detail::wholeNumberOr;

    if (!parser.positionalArguments().isEmpty()) {
        qWarning() << "Error: --automation-job cannot be combined with a positional project file.";
        return -1;
    }

    const QString jobPath = parser.value(options.automationJob);
    QJsonObject job;
    QString error;
    if (!loadAutomationJob(jobPath, job, error)) {
        qWarning() << "Error:" << error;
        return -1;
    }
    QJsonArray prepared = preparedAutomationData(job);
    if (!validateSelectedAutomationData(job, prepared, error)) {
        qWarning() << "Error:" << error;
        return -1;
    }
    // The selection works on this derived job, while `job` keeps the loaded values that the
    // template path, the quantity and the spool details are read from.
    QJsonObject selectionJob = automationSelectionJob(job, prepared);
    QJsonArray selected = selectedAutomationData(selectionJob);
    QJsonArray rendered = expandedAutomationDataByQuantity(selected, job, error);
    // The expansion returns an array in either case, so failure shows only in the error text.
    if (!error.isEmpty()) {
        qWarning() << "Error:" << error;
        return -1;
    }

    // The preview ends here, before the template is read and before any output file is made.
    if (parser.isSet(options.automationPreview)) {
        bool ok = false;
        // Checked through `ok` and not through toInt(), since that would turn "abc" into 0, and 0
        // is a valid limit.
        const int limit = parser.value(options.automationPreviewLimit).toInt(&ok, 10);
        if (!ok || limit < 0) {
            qWarning() << "Error: --automation-preview-limit must be zero or greater.";
            return -1;
        }
        const QJsonObject preview = automationPreviewJson(selectionJob, selected, rendered, limit);
        writeStdout(QJsonDocument(preview).toJson(QJsonDocument::Indented));
        return 0;
    }

    const int first = toInt(parser.value(options.first));
    if (!checkFirstPosition(first))
        return -1;

    QString templatePath = text(job.value(QStringLiteral("template")));
    // A relative template belongs to the folder of the job file and not to the working folder:
    // "labels/x" in /jobs/a.json means /jobs/labels/x.
    if (QDir::isRelativePath(templatePath))
        templatePath = QDir(QFileInfo(jobPath).path()).filePath(templatePath);
    qDebug() << "Automation job =" << jobPath;
    qDebug() << "Project file =" << templatePath;

    std::unique_ptr<model::Model> document(model::XmlLabelParser::readFile(templatePath));
    if (!document) {
        qWarning() << "Error: could not read automation job template.";
        return -1;
    }
    // The counts are taken now because the merge branch below empties the arrays and removes the
    // job's data, while the spool details still need the numbers.
    const int recordCount = int(job.value(QStringLiteral("data")).toArray().size());
    const int preparedCount = int(prepared.size());
    const int selectedCount = int(selected.size());
    const int renderedCount = int(rendered.size());

    // The template's own source will be replaced, but it has to be readable first: the fields it
    // gives decide which of the branches below is taken.
    if (!checkMergeTypeAvailable(*document) || !checkStoredMergeSource(*document) || !checkMergeReadable(*document))
        return -1;
    // Kept at function level so that it outlives the rendering, as the merge source knows the
    // records only by the path of this file.
    orvo::batch::AutomationMergeFile mergeFile;
    merge::Merge *source = document->merge();
    // Three cases: a template with merge fields gets the records as a file, one with a merge but
    // no fields is an error, and one without a merge gets variables only.
    if (!source->keys().isEmpty()) {
        if (!mergeFile.write(parser.value(options.output), rendered, error)) {
            qWarning() << "Error:" << error;
            return -1;
        }
        // The records now live in the merge file; the source reads them back.
        prepared = selected = rendered = QJsonArray();
        selectionJob = QJsonObject();
        job.remove(QStringLiteral("data"));
        // The merge file is comma-separated text with the keys on line 1,
        // whatever the template's own source reads.
        if (source->id() != merge::TextCsvKeys::id()) {
            document->setMerge(new merge::TextCsvKeys());
            // Fetched again because the earlier pointer refers to the merge that was just
            // replaced.
            source = document->merge();
        }
        // Set only after the type is settled, so that the file is read by the reader that fits its
        // format.
        source->setSource(mergeFile.path());
    } else if (!source->inherits("vestra::merge::None")) {
        // A merge source whose file was missing or empty would print no labels.
        qWarning() << "Error: automation job template merge source has no fields.";
        return -1;
    } else {
        // The expanded records are still complete here, as only the merge branch clears them.
        // Records after the first do not reach a template without a merge.
        document->variables()->setVariables(firstAutomationRecordVariables(rendered));
    }

    QString outputFileName = parser.value(options.output);
    if (outputFileName == QLatin1String("-"))
        outputFileName = STDOUT_FILENAME;
    // Made only after the job, its records and the template have passed their checks, so a
    // rejected job does not get as far as preparing an output file. It is declared before the
    // printer, which is therefore destroyed first.
    OutputFile output(outputFileName, outputFileName == STDOUT_FILENAME);
    std::unique_ptr<QPrinter> printer;
    qDebug() << "Output =" << outputFileName;
    if (!prepareOutputFile(printer, output, outputFileName))
        return -1;

    const int quantity = wholeNumberOr(job.value(QStringLiteral("quantity")), 0);
    model::PageRenderer renderer(document.get());
    // The number of copies comes from the job; --copies and --sheets are not read on this road.
    renderer.setNCopies(quantity);
    renderer.setStartItem(first - 1);
    renderer.setIsCollated(parser.isSet(options.collate));
    renderer.setAreGroupsContiguous(!parser.isSet(options.group));
    renderer.setPrintOutlines(parser.isSet(options.outlines));
    renderer.setPrintCropMarks(parser.isSet(options.cropMarks));
    renderer.setPrintReverse(parser.isSet(options.reverse));
    // The printer name is empty because this road always writes to a file.
    if (!printPages(renderer, printer.get(), QString(), outputFileName, &output))
        return -1;

    if (parser.isSet(options.fileSpoolDir)) {
        // A job without "rip" gives an empty object, and the two lookups in it further down then
        // find no value.
        const QJsonObject rip = job.value(QStringLiteral("rip")).toObject();
        QVariantMap spool;
        spool.insert(QStringLiteral("inputFormat"), QStringLiteral("ORVO_AUTOMATION_JOB"));
        spool.insert(QStringLiteral("automationJobId"), text(job.value(QStringLiteral("jobId"))));
        spool.insert(QStringLiteral("template"), templatePath);
        spool.insert(QStringLiteral("quantity"), quantity);
        spool.insert(QStringLiteral("recordCount"), recordCount);
        // Missing limits stand for the whole prepared range: with 25 prepared records and no
        // limits in the job, the details say 1 to 25.
        spool.insert(QStringLiteral("recordFirst"), wholeNumberOr(job.value(QStringLiteral("recordFirst")), 1));
        spool.insert(QStringLiteral("recordLast"),
                     wholeNumberOr(job.value(QStringLiteral("recordLast")), preparedCount));
        spool.insert(QStringLiteral("filteredRecordCount"), preparedCount);
        spool.insert(QStringLiteral("selectedRecordCount"), selectedCount);
        spool.insert(QStringLiteral("renderedRecordCount"), renderedCount);
        spool.insert(QStringLiteral("filterCount"), int(job.value(QStringLiteral("filters")).toArray().size()));
        spool.insert(QStringLiteral("sortFieldCount"), int(job.value(QStringLiteral("sort")).toArray().size()));
        spool.insert(QStringLiteral("conditionalRuleCount"),
                     int(job.value(QStringLiteral("conditional")).toArray().size()));
        spool.insert(QStringLiteral("quantityField"), text(job.value(QStringLiteral("quantityField"))));
        spool.insert(QStringLiteral("operatorFormFieldCount"), int(operatorFormFields(job).size()));
        spool.insert(QStringLiteral("runtimeVariableFields"), operatorRuntimeFieldNames(job));
        spool.insert(QStringLiteral("generatedVariableFields"), automationGeneratedFieldNames(job));
        spool.insert(QStringLiteral("outputRoute"),
                     textOr(job.value(QStringLiteral("outputRoute")), QStringLiteral("orvo-rip")));
        spool.insert(QStringLiteral("printer"), orvo::plugins::automationJobPrinterName(job));
        spool.insert(QStringLiteral("whiteMode"), text(rip.value(QStringLiteral("whiteMode"))));
        spool.insert(QStringLiteral("screening"), text(rip.value(QStringLiteral("screening"))));

        const orvo::print::PrintBackendManager manager = orvo::print::createPrintBackendManager(parser.value(options.fileSpoolDir));
        orvo::print::PrintSettings settings;
        settings.copies = 1;
        settings.dpi = printer ? printer->resolution() : kPdfResolution;
        // Unlike a plain project, an automation job hands its details to the backend along with
        // the file.
        settings.options = spool;
        orvo::print::PrintResult result;
        if (!manager.printFile(kFileBackendId, kFileSpoolPrinterId, outputFileName, settings, result)) {
            qWarning() << "Error: could not spool rendered automation output:" << result.errors.join(QLatin1Char(' '));
            return -1;
        }
        qDebug() << "Spooled output =" << result.outputPath;
    }
    return 0;
}

} // namespace

// Sets up the application, checks the options that depend on each other, fills the registries and
// then hands over to one of the two roads. The order counts: translators come before the options,
// and the registries before any project is loaded. The road's result is the exit status.
int main(int argc, char **argv)
{
    // A console program: fonts, images and printing need the GUI application,
    // but no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    // Qt builds its default settings and data locations from these names, so they are set before
    // the settings are initialised further down.
    QCoreApplication::setOrganizationName(model::Version::ORGANIZATION_NAME);
    QCoreApplication::setOrganizationDomain(model::Version::ORGANIZATION_DOMAIN);
    QCoreApplication::setApplicationName(QStringLiteral("orvo-label-batch"));
    QCoreApplication::setApplicationVersion(model::Version::LONG_STRING);

    const QLocale locale = QLocale::system();
    // Installing a translator does not hand over ownership, so the three objects live in main
    // until the program ends.
    QTranslator qtTranslator;
    QTranslator vestraTranslator;
    QTranslator templatesTranslator;
    // A catalogue that does not load is left out, and its texts stay in the source language.
    if (qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    const QString translations = model::FileUtil::translationsDir().canonicalPath();
    if (vestraTranslator.load(locale, QStringLiteral("vestra"), QStringLiteral("_"), translations))
        QCoreApplication::installTranslator(&vestraTranslator);
    if (templatesTranslator.load(locale, QStringLiteral("templates"), QStringLiteral("_"), translations))
        QCoreApplication::installTranslator(&templatesTranslator);

    // Searched by hand because the options must exist before the parser can read anything. A false
    // hit, such as a file named "-h", costs no more than looking up the default printer.
    const QStringList arguments = app.arguments();
    const bool helpAsked = arguments.contains(QLatin1String("-h")) || arguments.contains(QLatin1String("--help"))
                           || arguments.contains(QLatin1String("--help-all")) || arguments.contains(QLatin1String("-?"));
    const Options options(helpAsked);
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("ORVO Quillmark batch front-end"));
    parser.addOptions(options.list());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(options.versionDetails);
    parser.addPositionalArgument(QStringLiteral("file"), tr("Label project file to print."), QStringLiteral("file"));
    // Ends the program itself for --help, --version and unknown options, so the code below sees
    // only arguments that could be parsed.
    parser.process(app);

    if (parser.isSet(options.versionDetails)) {
        writeStdout((model::Version::details() + QLatin1Char('\n')).toUtf8());
        return 0;
    }

    // The spool copies a finished file, and neither a printer nor stdout leaves one, so both
    // combinations are refused before any work is done.
    if (parser.isSet(options.fileSpoolDir) && parser.isSet(options.printer)) {
        qWarning() << "Error: --file-spool-dir cannot be combined with --printer.";
        return -1;
    }
    if (parser.isSet(options.fileSpoolDir) && parser.value(options.output) == QLatin1String("-")) {
        qWarning() << "Error: --file-spool-dir cannot spool output written to stdout.";
        return -1;
    }
    if (parser.isSet(options.outputDirFd)) {
        QString error;
        // The option must be given explicitly: the default output.pdf is not enough to say which
        // folder the descriptor stands for.
        if (!parser.isSet(options.output) || parser.value(options.output) == QLatin1String("-")) {
            qWarning() << "Error: --output-dir-fd requires --output with a file name.";
            return -1;
        }
        // Registered under the absolute folder: with "out/a.pdf" and the working folder /work that
        // is /work/out. This has to be done before a road makes its output file.
        if (!orvo::batch::HandedFolders::add(QFileInfo(parser.value(options.output)).absolutePath(),
                                             parser.value(options.outputDirFd),
                                             QStringLiteral("the folder of --output"), error)) {
            qWarning() << "Error: --output-dir-fd:" << error;
            return -1;
        }
    }
    if (parser.isSet(options.fileSpoolDirFd)) {
        QString error;
        if (!parser.isSet(options.fileSpoolDir)) {
            qWarning() << "Error: --file-spool-dir-fd requires --file-spool-dir.";
            return -1;
        }
        // The spool folder is registered exactly as it was typed, the same text that the roads
        // later pass to createPrintBackendManager.
        if (!orvo::batch::HandedFolders::add(parser.value(options.fileSpoolDir), parser.value(options.fileSpoolDirFd),
                                             QStringLiteral("--file-spool-dir"), error)) {
            qWarning() << "Error: --file-spool-dir-fd:" << error;
            return -1;
        }
    }
    if (parser.isSet(options.automationPreview) && !parser.isSet(options.automationJob)) {
        qWarning() << "Error: --automation-preview requires --automation-job.";
        return -1;
    }
    QMap<QString, QString> definitions;
    const QStringList defines = parser.values(options.define);
    for (const QString &definition : defines) {
        // Exactly one equals sign is accepted: "size=10" gives two parts, while "size" gives one
        // and "a=b=c" three, and both are refused. "size=" defines an empty value.
        const QStringList parts = definition.split(QLatin1Char('='));
        if (parts.size() != 2) {
            qWarning() << "Error: bad variable definition: " << definition;
            return -1;
        }
        // When a variable is defined more than once, the last definition wins.
        definitions.insert(parts.at(0), parts.at(1));
    }

    // Comes after the option checks, so a wrong command line ends before this work, and before
    // either road, since loading a project relies on the registered merge types.
    model::Settings::init();
    model::Db::init();
    merge::Factory::init();
    barcode::Backends::init();
    // The data-source plugins are merge types as in the designer; they stay
    // loaded for the run.
    merge::loadDataSourcePlugins(orvo::plugins::designerPluginFolders());

    // The job option decides the road, and automationRoad itself refuses a project file given
    // beside it.
    if (parser.isSet(options.automationJob))
        return automationRoad(parser, options);
    return projectRoad(parser, options, definitions);
}
