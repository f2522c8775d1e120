// The compiled catalogues sit in the share layout where start-up looks for them.

#include "model/FileUtil.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// The (context, source, comment) of every entry of a .ts file.
QSet<QString> catalogueEntries(const QString &path)
{
    QSet<QString> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return out;
    const QDomNodeList contexts = doc.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        const QDomNodeList messages = context.elementsByTagName(QStringLiteral("message"));
        for (int j = 0; j < messages.size(); ++j) {
            const QDomElement message = messages.at(j).toElement();
            out.insert(name + QLatin1Char('|') + message.firstChildElement(QStringLiteral("source")).text()
                       + QLatin1Char('|') + message.firstChildElement(QStringLiteral("comment")).text());
        }
    }
    return out;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    QStringList codes() const
    {
        QStringList out;
        for (const QString &c : vestra::model::Settings::supportedInterfaceLanguages())
            if (c != "system" && c != "en" && c != "zh")
                out << c;
        return out;
    }

private slots:
    void cataloguesAreCompiledIntoTheShareLayout()
    {
        const QString dir = vestra::model::FileUtil::translationsDir().canonicalPath();
        QCOMPARE(dir, QDir(QStringLiteral(ORVO_BINARY_DIR "/share/orvo-quillmark/translations")).canonicalPath());
        for (const QString &code : codes()) {
            for (const char *base : {"vestra", "templates"}) {
                QTranslator t;
                QVERIFY2(t.load(QLocale(code), QLatin1String(base), "_", dir), qPrintable(code));
            }
        }
    }

    // lupdate over the sources of the designer and the engine finds no text
    // that a .ts file lacks and none that it holds in vain; otherwise the
    // sources need "cmake --build build --target orvo_translations_update".
    void catalogueSourcesFollowTheCode()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &code : codes()) {
            const QString committed =
                QStringLiteral(ORVO_SOURCE_DIR "/translations/vestra_%1.ts").arg(code);
            const QString updated = dir.filePath(QStringLiteral("vestra_%1.ts").arg(code));
            QVERIFY(QFile::copy(committed, updated));
            QProcess lupdate;
            lupdate.setProcessChannelMode(QProcess::MergedChannels);
            lupdate.start(QStringLiteral(ORVO_LUPDATE),
                          {QStringLiteral("-project"), QStringLiteral(ORVO_VESTRA_PROJECT),
                           QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                           QStringLiteral("none"), QStringLiteral("-ts"), updated});
            QVERIFY(lupdate.waitForFinished(120000));
            QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

            const QSet<QString> before = catalogueEntries(committed);
            const QSet<QString> after = catalogueEntries(updated);
            QVERIFY(!before.isEmpty());
            QStringList differences;
            for (const QString &entry : after - before)
                differences << QStringLiteral("missing: ") + entry;
            for (const QString &entry : before - after)
                differences << QStringLiteral("no longer in the sources: ") + entry;
            differences.sort();
            QVERIFY2(differences.isEmpty(),
                     qPrintable(QStringLiteral("vestra_%1.ts does not follow the sources; run "
                                               "\"cmake --build build --target orvo_translations_update\" "
                                               "and commit the .ts files\n")
                                    .arg(code)
                                + differences.join(QLatin1Char('\n'))));
        }
    }

    void templateSourcesHoldEveryTranslatableAttribute()
    {
        // Every "_" attribute of the shipped template files, in context "XmlStrings".
        QSet<QString> wanted;
        const QDir templates(QStringLiteral(ORVO_SOURCE_DIR "/templates"));
        for (const QString &name : templates.entryList({"*.xml"})) {
            QFile f(templates.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&f);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name().startsWith('_') && !a.value().isEmpty())
                        wanted.insert(a.value().toString());
            }
            QVERIFY(!xml.hasError());
        }
        QVERIFY2(wanted.contains("Labels"), qPrintable(QStringList(wanted.values()).join('|')));
        for (const QString &code : codes()) {
            QFile ts(QStringLiteral(ORVO_SOURCE_DIR "/translations/templates_%1.ts").arg(code));
            QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
            QDomDocument doc;
            QVERIFY(doc.setContent(&ts));
            QSet<QString> found;
            const QDomNodeList contexts = doc.elementsByTagName("context");
            for (int i = 0; i < contexts.size(); ++i) {
                const QDomElement c = contexts.at(i).toElement();
                QCOMPARE(c.firstChildElement("name").text(), QStringLiteral("XmlStrings"));
                const QDomNodeList sources = c.elementsByTagName("source");
                for (int j = 0; j < sources.size(); ++j)
                    found.insert(sources.at(j).toElement().text());
            }
            QCOMPARE(found, wanted);
        }
    }
};

ORVO_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
