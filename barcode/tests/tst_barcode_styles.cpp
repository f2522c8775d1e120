/*
 * Checks the table of barcode styles that Backends keeps for the whole process: what init() puts
 * in it, how a style is found by backend id and id, and how Style compares, copies and builds its
 * full names. initTestCase() fills the registry while a recording translator listens, and the
 * later slots read that shared state. Qt Test runs the slots in the order they are declared, so
 * those that expect the table as init() left it must stay ahead of backendStyles(), which adds to
 * it.
 */
#include "barcode/Backends.h"
#include "barcode/Style.h"
#include "tests/support/TestMain.h"

#include <QTranslator>

using vestra::barcode::Backends;
using vestra::barcode::Style;

namespace {

// Records what the registry asks to translate, and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    // Entries have the form context|source text. The list is mutable because translate() is const
    // in QTranslator.
    mutable QStringList requests;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        requests << QString("%1|%2").arg(context, sourceText);
        // A null string tells Qt that this translator has no match, so the source text is used and
        // the style names stay as they are written in the code.
        return QString();
    }
};

} // namespace

class TestBarcodeStyles : public QObject
{
    Q_OBJECT

private:
    RecordingTranslator mTranslator;

private slots:
    void initTestCase()
    {
        // The translator must be in place before init(), because the names are requested while the
        // styles are registered. translatedNames() reads the recorded requests afterwards.
        QCoreApplication::installTranslator(&mTranslator);
        Backends::init();
        // The second call must add nothing: styleTable() still expects 11 styles, not 22.
        Backends::init();
        QCoreApplication::removeTranslator(&mTranslator);
    }

    void translatedNames()
    {
        // This class name is the context that tr() uses, so it forms the first half of each
        // recorded request. A changed namespace or class name would no longer match existing
        // translation files.
        QCOMPARE(Backends::staticMetaObject.className(), "vestra::barcode::Backends");
        for (const Style &style : Backends::styleList()) {
            QVERIFY2(mTranslator.requests.contains("vestra::barcode::Backends|" + style.name()),
                     qPrintable(style.name()));
        }
    }

    void styleTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("flags"); // canText textOptional canChecksum checksumOptional canFreeform
        QTest::addColumn<QString>("defaultDigits");
        // In these rows it equals the length of defaultDigits without the hyphens: 12345-6789-12
        // goes with 11 and 12345-678 with 8.
        QTest::addColumn<int>("preferedN");
        QTest::newRow("code39") << 0 << "code39" << "Code 39" << "11111" << "1234567890" << 10;
        QTest::newRow("code39ext") << 1 << "code39ext" << "Code 39 Extended" << "11111"
                                   << "1234567890" << 10;
        QTest::newRow("upc-a") << 2 << "upc-a" << "UPC-A" << "11100" << "12345678901" << 11;
        QTest::newRow("ean-13") << 3 << "ean-13" << "EAN-13" << "11100" << "123456789012" << 12;
        QTest::newRow("postnet") << 4 << "postnet" << "POSTNET (any)" << "00100"
                                 << "12345-6789-12" << 11;
        QTest::newRow("postnet-5") << 5 << "postnet-5" << "POSTNET-5 (ZIP only)" << "00100"
                                   << "12345" << 5;
        QTest::newRow("postnet-9") << 6 << "postnet-9" << "POSTNET-9 (ZIP+4)" << "00100"
                                   << "12345-6789" << 9;
        QTest::newRow("postnet-11") << 7 << "postnet-11" << "POSTNET-11 (DPBC)" << "00100"
                                    << "12345-6789-12" << 11;
        QTest::newRow("cepnet") << 8 << "cepnet" << "CEPNET" << "00100" << "12345-678" << 8;
        QTest::newRow("onecode") << 9 << "onecode" << "USPS Intelligent Mail" << "00100"
                                 << "12345678901234567890" << 20;
        QTest::newRow("datamatrix") << 10 << "datamatrix" << "IEC16022 (DataMatrix)" << "00100"
                                    << "1234567890AB" << 12;
    }

    void styleTable()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, flags);
        QFETCH(QString, defaultDigits);
        QFETCH(int, preferedN);
        // A failed QCOMPARE leaves the function, so a table of the wrong size is reported here and
        // at(index) is not reached.
        QCOMPARE(Backends::styleList().size(), 11);
        const Style &style = Backends::styleList().at(index);
        QCOMPARE(style.id(), id);
        QCOMPARE(style.backendId(), QString());
        QCOMPARE(style.name(), name);
        // Packs the five booleans into one string in the order of the flags column. 11100 thus
        // means text, optional text and a checksum, with the last two off, and a mismatch shows
        // all five at once.
        const QString actual = QString("%1%2%3%4%5")
                                   .arg(int(style.canText()))
                                   .arg(int(style.textOptional()))
                                   .arg(int(style.canChecksum()))
                                   .arg(int(style.checksumOptional()))
                                   .arg(int(style.canFreeform()));
        QCOMPARE(actual, flags);
        QCOMPARE(style.defaultDigits(), defaultDigits);
        QCOMPARE(style.preferedN(), preferedN);
        // With an empty backend id the full forms are the bare id and name. backendStyles() covers
        // the forms with a backend in front.
        QCOMPARE(style.fullId(), id);
        QCOMPARE(style.fullName(), name);
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("backendId");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("found");
        QTest::newRow("ean-13") << "" << "ean-13" << "ean-13";
        QTest::newRow("datamatrix") << "" << "datamatrix" << "datamatrix";
        // Ids are matched with case, so EAN-13 is unknown although ean-13 exists.
        QTest::newRow("case") << "" << "EAN-13" << "code39";
        // Both ids have to match: ean-13 is registered under the empty backend id, not under zint.
        QTest::newRow("backend") << "zint" << "ean-13" << "code39";
        QTest::newRow("zint") << "zint" << "qrcode" << "code39";
        QTest::newRow("qrencode") << "qrencode" << "qrcode" << "code39";
        QTest::newRow("empty") << "" << "" << "code39";
    }

    // Unknown styles give the default style, Code 39.
    void lookUp()
    {
        QFETCH(QString, backendId);
        QFETCH(QString, id);
        QFETCH(QString, found);
        const Style &style = Backends::style(backendId, id);
        QCOMPARE(style.id(), found);
        // Tests both directions: a fallback must equal the default style, and a real hit such as
        // datamatrix must differ from it.
        QCOMPARE(style != Backends::defaultStyle(), found != "code39");
    }

    void defaultsAndBackends()
    {
        const Style &def = Backends::defaultStyle();
        QCOMPARE(def.id(), QString("code39"));
        QCOMPARE(def.defaultDigits(), QString("1234567890"));
        // init() registers styles but no backends, and the name of an unregistered backend is an
        // empty string.
        QVERIFY(Backends::backendList().isEmpty());
        QCOMPARE(Backends::backendName("zint"), QString());

        const Style blank;
        QCOMPARE(blank.id(), QString());
        QCOMPARE(blank.name(), QString());
        QVERIFY(!blank.canText() && !blank.textOptional() && !blank.canChecksum()
                && !blank.checksumOptional() && !blank.canFreeform());
        QCOMPARE(blank.preferedN(), 0);
        QVERIFY(blank != def);
    }

    void exampleDigits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("digits");
        // A freeform style such as code39 gives n zeros, and still one zero when n is 0 or
        // negative.
        QTest::newRow("code39 5") << "code39" << 5 << "00000";
        QTest::newRow("code39 0") << "code39" << 0 << "0";
        QTest::newRow("code39 negative") << "code39" << -3 << "0";
        // upc-a is not freeform, so n is ignored and its default digits come back for 5 and for 40
        // alike.
        QTest::newRow("upc-a 5") << "upc-a" << 5 << "12345678901";
        QTest::newRow("upc-a 40") << "upc-a" << 40 << "12345678901";
    }

    void exampleDigits()
    {
        QFETCH(QString, id);
        QFETCH(int, n);
        QFETCH(QString, digits);
        QCOMPARE(Backends::style("", id).exampleDigits(n), digits);
    }

    // Only backend id and id count for equality.
    void comparison()
    {
        const Style a("qr", "zint", "QR Code", true, false, true, false, "1", true, 1);
        // Differs from a in every argument after the two ids, yet must still compare equal.
        const Style renamed("qr", "zint", "Other", false, true, false, true, "22", false, 2);
        const Style otherBackend("qr", "qrencode", "QR Code", true, false, true, false, "1", true,
                                 1);
        const Style otherId("QR", "zint", "QR Code", true, false, true, false, "1", true, 1);
        QVERIFY(!(a != renamed));
        QVERIFY(a != otherBackend);
        QVERIFY(a != otherId);

        // Equality looks at the ids alone, so other fields of the copy are compared one by one to
        // show that they travel with it.
        const Style copy = renamed;
        QCOMPARE(copy.name(), QString("Other"));
        QCOMPARE(copy.defaultDigits(), QString("22"));
        QCOMPARE(copy.preferedN(), 2);

        const QVariant variant = QVariant::fromValue(a);
        QCOMPARE(variant.value<Style>().name(), QString("QR Code"));
    }

    // Runs last: it adds a backend to the process-wide registry.
    void backendStyles()
    {
        const Style qr("qr", "zint", "QR Code", false, false, false, false, "1", true, 1);
        QCOMPARE(qr.fullId(), QString("zint::qr"));
        // The backend is not registered yet, so its name is empty and the separator has nothing in
        // front of it.
        QCOMPARE(qr.fullName(), QString(" / QR Code"));
        Backends::registerBackend("zint", "Zint");
        Backends::registerStyle("qr", "zint", "QR Code", false, false, false, false, "1", true,
                                1);
        QCOMPARE(Backends::backendList(), QStringList{"zint"});
        QCOMPARE(Backends::backendName("zint"), QString("Zint"));
        // The same object now shows the new name, so fullName() looks the backend up when called
        // and does not keep the name from construction.
        QCOMPARE(qr.fullName(), QString("Zint / QR Code"));
        QCOMPARE(Backends::style("zint", "qr").fullId(), QString("zint::qr"));
        // The 11 styles from init() plus the one registered here.
        QCOMPARE(Backends::styleList().size(), 12);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc file has to be included here,
// after the class.
ORVO_TEST_MAIN(TestBarcodeStyles)
#include "tst_barcode_styles.moc"
