// A job built from a spreadsheet-merged project through the running server
// and the real batch renderer: the ticket's records are printed, each once,
// and a merge type no installed plugin reads or a spreadsheet that is no
// workbook ends the job in error with the reason.

#include "server/Workspace.h"
#include "server/tests/RestTestUtil.h"
#include "tests/support/TestMain.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#ifdef ORVO_BATCH_PROGRAM
#include "plugins/datasource_excel/tests/XlsxWriter.h"
#include "tests/support/MergeLabelProject.h"
#endif

using namespace orvo::server;
using namespace orvo::server::test;

namespace {

#ifdef ORVO_BATCH_PROGRAM
// Has pdftotext write to standard output, which the "-" argument asks for, and returns the text
// decoded as UTF-8. If the tool cannot be started the result is an empty string, and the per-label
// counts in the test then fail for the records that should be there.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A sheet of one "name" column: N01 ... N<n>.
QByteArray names(int n)
{
    // Row 1 is the column heading, so record i sits in row i + 1: for i = 5 the cell is A6 and its
    // text is N05.
    QByteArray data = "<row r='1'><c r='A1' t='inlineStr'><is><t>name</t></is></c></row>";
    for (int i = 1; i <= n; ++i) {
        const QByteArray r = QByteArray::number(i + 1);
        // Padding to two digits keeps one name from being the start of another. Unpadded, a search
        // for N1 would also hit N10 to N19. This holds up to n = 99.
        data += "<row r='" + r + "'><c r='A" + r + "' t='inlineStr'><is><t>N"
                + QByteArray::number(i).rightJustified(2, '0') + "</t></is></c></row>";
    }
    return orvo::test::workbook(data);
}
#endif

} // namespace

// Holds one end-to-end test with its helpers. The projects and workbooks lie directly in the
// temporary folder and the workspace in a subfolder of it, so everything goes away with the
// fixture.
class TestServerSpreadsheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Must be set before path() or drop() is used, since both build on it; the test does so first.
    QString m_ws;

    QString path(const QString &relative) const { return m_ws + QLatin1Char('/') + relative; }

    // Writes the ticket under a dotted name in the workspace root and then renames it into the
    // incoming folder, so the polling server, which runs with a minimum age of 0, does not meet a
    // half-written file. QFile::rename does not overwrite, so a name still present in incoming
    // makes this return false.
    bool drop(const QString &name, const QJsonObject &job)
    {
        const QString staging = path(QStringLiteral(".") + name);
        return writeFile(staging, QJsonDocument(job).toJson())
               && QFile::rename(staging, path(QStringLiteral("automation/incoming/") + name));
    }

    // A one-up project whose merge is stored as `type` reading `source`.
    QString project(const QString &name, const QString &type,
                    const QString &source = QStringLiteral("items.xlsx")) const
    {
#ifdef ORVO_BATCH_PROGRAM
        const QString file = m_dir.filePath(name);
        if (!orvo::test::writeMergeLabelProject(file))
            return {};
        QByteArray xml = readFile(file);
        // The merge element goes in just before the closing root tag. Both values are inserted
        // without XML escaping, so callers must pass text free of quotes, ampersands and angle
        // brackets.
        xml.replace("</Vestra-document>",
                    "<Merge type=\"" + type.toUtf8() + "\" src=\"" + source.toUtf8() + "\"/>\n</Vestra-document>");
        // An empty path stands for failure; the test checks all its projects for that before
        // starting the server.
        return writeFile(file, xml) ? file : QString();
#else
        Q_UNUSED(name);
        Q_UNUSED(type);
        Q_UNUSED(source);
        return {};
#endif
    }

private slots:
    void ticketRecordsPrintedOnce()
    {
#ifndef ORVO_BATCH_PROGRAM
        // The workbook and project helpers are compiled only with the batch renderer, so without
        // it there is nothing to build the jobs from.
        QSKIP("the batch renderer is not part of the build");
#else
        m_ws = m_dir.filePath(QStringLiteral("ws"));
        QString error;
        QVERIFY(ensureWorkspace(m_ws, error));
        // The sheet has 25 records and the ticket asks for nine, so a run that printed the whole
        // sheet would be noticed.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("items.xlsx")), names(25)));
        const QString shop = project(QStringLiteral("shop.orvo"), QStringLiteral("plugin:com.orvo.plugins.datasource.excel"));
        const QString odd = project(QStringLiteral("odd.orvo"), QStringLiteral("plugin:com.example.nowhere"));
        // 4000 equal bytes have no ZIP structure, so opening the workbook fails before any sheet
        // is read.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("damaged.xlsx")), QByteArray(4000, '\x5a')));
        const QString damaged = project(QStringLiteral("damaged.orvo"),
                                        QStringLiteral("plugin:com.orvo.plugins.datasource.excel"),
                                        QStringLiteral("damaged.xlsx"));
        QVERIFY(!shop.isEmpty() && !odd.isEmpty() && !damaged.isEmpty());

        ServerProcess server;
        // Port 0 lets the system pick a free port. The zero minimum age and the 50 ms intervals
        // keep the waits below short.
        QVERIFY(server.start({QStringLiteral("--workspace"), m_ws, QStringLiteral("--serve"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--watch-hotfolders"),
                              QStringLiteral("--render-processing"), QStringLiteral("--min-age-ms"), QStringLiteral("0"),
                              QStringLiteral("--poll-ms"), QStringLiteral("50"), QStringLiteral("--render-ms"),
                              QStringLiteral("50"), QStringLiteral("--batch-executable"),
                              QStringLiteral(ORVO_BATCH_PROGRAM)}));

        // Records 5 to 13 of the sheet, as the production ticket sends them.
        QJsonArray data;
        // The range in the ticket counts within this array, not within the sheet: record 1 is N05
        // and record 9 is N13. Counted in the sheet, 1 to 9 would give N01 to N09 and the label
        // check would fail.
        for (int i = 5; i <= 13; ++i)
            data.append(QJsonObject{{"name", "N" + QString::number(i).rightJustified(2, QLatin1Char('0'))}});
        QJsonObject ticket{{"format", "ORVO_AUTOMATION_JOB"}, {"jobId", "Ticket 5-13"}, {"printer", "P1"},
                           {"quantity", 1}, {"template", shop}, {"recordFirst", 1}, {"recordLast", 9},
                           {"data", data}};
        QVERIFY(drop(QStringLiteral("ticket.json"), ticket));
        // The copies differ from the good ticket only in job id and template, so a different
        // outcome comes from the project's merge.
        QJsonObject other = ticket;
        other.insert(QStringLiteral("jobId"), QStringLiteral("Odd 1"));
        other.insert(QStringLiteral("template"), odd);
        QVERIFY(drop(QStringLiteral("odd.json"), other));
        QJsonObject broken = ticket;
        broken.insert(QStringLiteral("jobId"), QStringLiteral("Damaged 1"));
        broken.insert(QStringLiteral("template"), damaged);
        QVERIFY(drop(QStringLiteral("damaged.json"), broken));

        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/done"))).contains(QStringLiteral("ticket.json")),
                                 60000);
        // The job id appears in the file name with its space turned into a hyphen.
        const QStringList rendered = namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Ticket-5-13"));
        QCOMPARE(rendered.size(), 1);
        const QString text = pdfText(path(QStringLiteral("rendered/")) + rendered.first());
        // Goes through the whole sheet, not just the ticket: N04 and N14 must be absent, while N05
        // and N13 must each occur exactly once.
        for (int i = 1; i <= 25; ++i) {
            const QString label = "Item N" + QString::number(i).rightJustified(2, QLatin1Char('0'));
            QCOMPARE(text.count(label), i >= 5 && i <= 13 ? 1 : 0);
        }
        // One spool job for the ticket.
        int spooled = 0;
        // The job may have reached any of these folders, so the matches are summed over them; a
        // second sidecar for the same ticket would make the sum 2.
        for (const QString &folder : {QStringLiteral("print-spool/incoming/"), QStringLiteral("print-spool/processing/"),
                                      QStringLiteral("print-spool/done/")}) {
            for (const QString &name : namesIn(path(folder)).filter(QStringLiteral(".job.json"))) {
                const QJsonObject sidecar = readObject(path(folder) + name);
                // The comparison adds 1 or 0. A sidecar without options gives an empty string and
                // adds nothing.
                spooled += sidecar.value(QLatin1String("options")).toObject().value(QLatin1String("automationJobId"))
                               .toString() == QLatin1String("Ticket 5-13");
            }
        }
        QCOMPARE(spooled, 1);

        // The unreadable merge type: error with the renderer's reason, nothing printed.
        QTRY_VERIFY_WITH_TIMEOUT(namesIn(path(QStringLiteral("automation/error"))).contains(QStringLiteral("odd.json")),
                                 60000);
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Odd-1")), QStringList());
        const HttpAnswer answer = server.request(QStringLiteral("/automation/logs?eventType=server.render&jobId=Odd%201"));
        // The filter ties the message to this job's own entry, and the response body is shown if
        // it does not match.
        QVERIFY2(jq(answer.body, QStringLiteral("any(.entries[].failedJobs[]; .jobId == \"Odd 1\" and (.error | "
                                                "contains(\"merge source type \\\"plugin:com.example.nowhere\\\" is not "
                                                "available\")))")),
                 answer.body.constData());

        // The spreadsheet that is no workbook: the plugin's own reason.
        QTRY_VERIFY_WITH_TIMEOUT(
            namesIn(path(QStringLiteral("automation/error"))).contains(QStringLiteral("damaged.json")), 60000);
        QCOMPARE(namesIn(path(QStringLiteral("rendered"))).filter(QStringLiteral("Damaged-1")), QStringList());
        const HttpAnswer reason =
            server.request(QStringLiteral("/automation/logs?eventType=server.render&jobId=Damaged%201"));
        // Both parts must be in the same error: the general read failure and the specific cause
        // behind it.
        QVERIFY2(jq(reason.body, QStringLiteral("any(.entries[].failedJobs[]; .jobId == \"Damaged 1\" and (.error | "
                                                "contains(\"could not read merge source\") and contains(\"Cannot open "
                                                "file as ZIP\")))")),
                 reason.body.constData());
#endif
    }
};

ORVO_TEST_MAIN(TestServerSpreadsheet)
#include "tst_server_spreadsheet.moc"
