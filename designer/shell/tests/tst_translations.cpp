// The compiled catalogues sit in the share layout where start-up looks for them.

#include "model/FileUtil.h"
#include "model/Settings.h"
#include "tests/support/TestMain.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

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
