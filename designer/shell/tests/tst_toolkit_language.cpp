// The toolkit's own dialogs in the interface language: the language read
// before the application exists, dates and sizes in its format, the file
// dialog's type column from the designer's catalogue, headers that fit.

#include "model/FileUtil.h"
#include "services/ToolkitDialogs.h"
#include "shell/Startup.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest/QtTest>

#include <cstdio>

using namespace vestra;

// Checks that the language is chosen correctly before an application exists, and that the
// toolkit's formats, file-model texts and header widths then suit it. The formatting tests depend
// on main, which builds the QApplication under a French ToolkitFormatLocale and restores the
// environment straight afterwards. main also keeps the original LC values in two ORVO_TEST_SAVED
// variables, which a test later compares with the restored ones. Translated words need a catalogue
// as well, so the file dialog test installs its own translator.
class TestToolkitLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The option wins over the stored language in both spellings, and "system" is the result when
    // neither is given. After "--" the arguments no longer count as options, so that row falls
    // back to the stored "it".
    void earlyLanguageCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("option") << QStringList{"orvo-quillmark", "--language", "fr", "a.orvo"} << "de" << "fr";
        QTest::newRow("option with =") << QStringList{"orvo-quillmark", "--language=ja"} << "" << "ja";
        QTest::newRow("stored") << QStringList{"orvo-quillmark", "a.orvo"} << "de" << "de";
        QTest::newRow("nothing") << QStringList{"orvo-quillmark"} << "" << "system";
        QTest::newRow("after --") << QStringList{"orvo-quillmark", "--", "--language", "fr"} << "it" << "it";
    }
    void earlyLanguageCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        QString file;
        if (!stored.isEmpty()) {
            file = dir.filePath(QStringLiteral("orvo-quillmark.conf"));
            // Scoped to this block on purpose: the QSettings destructor writes the file, which has
            // to be on disk before earlyLanguageCode reads it. With nothing stored, the path stays
            // empty.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Locale/interfaceLanguage"), stored);
        }
        QTEST(vestra::earlyLanguageCode(arguments, file), "code");
    }

    // main() started the application under ToolkitFormatLocale("fr"): the
    // toolkit formats in French, the environment is the process's own again.
    void toolkitFormatsInTheInterfaceLanguage()
    {
        const QLocale french(QStringLiteral("fr_FR"));
        QCOMPARE(QLocale::system().dateTimeFormat(QLocale::ShortFormat), french.dateTimeFormat(QLocale::ShortFormat));
        QCOMPARE(QLocale::system().decimalPoint(), french.decimalPoint());
        // A size this small is shown in whole bytes, so the French unit word itself is visible.
        QCOMPARE(QLocale::system().formattedDataSize(799), QStringLiteral("799 octets"));
        QCOMPARE(QLocale::system().formattedDataSize(368000), french.formattedDataSize(368000));
        // An unset variable was saved as an empty one, and the two compare equal here.
        QCOMPARE(qgetenv("LC_MESSAGES"), qgetenv("ORVO_TEST_SAVED_LC_MESSAGES"));
        QCOMPARE(qgetenv("LC_TIME"), qgetenv("ORVO_TEST_SAVED_LC_TIME"));
        // The C library's numbers are the process's own, not the interface's.
        char number[16];
        // Under a French LC_NUMERIC this would print "1,5".
        std::snprintf(number, sizeof number, "%.1f", 1.5);
        QCOMPARE(QByteArray(number), QByteArray("1.5"));

        // English and "system" leave the environment alone.
        for (const char *code : {"en", "system"}) {
            const QByteArray before = qgetenv("LC_TIME");
            ToolkitFormatLocale none{QLatin1String(code)};
            // Compared while the object is still alive, so a change that its destructor would undo
            // is caught too.
            QCOMPARE(qgetenv("LC_TIME"), before);
        }
    }

    void fileDialogTypeColumnIsTranslated()
    {
        QTranslator vestra;
        QVERIFY(installTranslator(*qApp, vestra, QLocale(QStringLiteral("fr_FR")), QStringLiteral("vestra"),
                                  model::FileUtil::translationsDir().canonicalPath()));
        QCOMPARE(toolkitTexts().value(0), QStringLiteral("Dossier"));

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFileSystemModel model;
        model.setRootPath(dir.path());
        const QModelIndex sub = model.index(dir.filePath(QStringLiteral("sub")));
        // QFileSystemModel gathers file details in a background thread, so the check is retried.
        // Columns 1, 2 and 3 are size, type and modification date.
        QTRY_COMPARE(model.data(sub.siblingAtColumn(2)).toString(), QStringLiteral("Dossier"));
        QFile records(dir.filePath(QStringLiteral("records.csv")));
        QVERIFY(records.open(QIODevice::WriteOnly));
        records.write(QByteArray(799, 'x'));
        records.close();
        // The file was created after the model began watching the folder, so its row arrives
        // later. The index is looked up again on each retry because an early one may be invalid.
        QTRY_COMPARE(model.data(model.index(records.fileName()).siblingAtColumn(1)).toString(),
                     QStringLiteral("799 octets"));
        const QDateTime modified = QFileInfo(dir.filePath(QStringLiteral("sub"))).lastModified();
        QCOMPARE(model.data(sub.siblingAtColumn(3)).toString(),
                 QLocale(QStringLiteral("fr_FR")).toString(modified, QLocale::ShortFormat));
        QCoreApplication::removeTranslator(&vestra);
    }

    // A long header gets its width from the name column, which keeps a minimum.
    void headersFitTheirTexts()
    {
        QStandardItemModel model(3, 4);
        model.setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Taille"), QStringLiteral("Type"),
                                         QStringLiteral("Dernière modification")});
        QTreeView view;
        view.setModel(&model);
        view.resize(500, 300);
        QHeaderView *header = view.header();
        // A stretched last section would take the spare width by itself and hide whether
        // fitHeaderSections widened it.
        header->setStretchLastSection(false);
        header->resizeSection(0, 260);
        // The sections start at 260 + 3 * 40 = 380 of the view's 500 pixels, with the last one far
        // too narrow for its text.
        for (int i = 1; i < 4; ++i)
            header->resizeSection(i, 40);
        fitHeaderSections(header, 120);
        const QFontMetrics metrics(header->font());
        // Strictly greater, since a header section needs room for margins besides the text.
        QVERIFY(header->sectionSize(3) > metrics.horizontalAdvance(QStringLiteral("Dernière modification")));
        QVERIFY(header->sectionSize(0) < 260);
        QVERIFY(header->sectionSize(0) >= 120);
    }
};

int main(int argc, char *argv[])
{
    orvo::test::TestEnvironment environment;
    // Saved before ToolkitFormatLocale is built, as that changes the environment.
    qputenv("ORVO_TEST_SAVED_LC_TIME", qgetenv("LC_TIME"));
    qputenv("ORVO_TEST_SAVED_LC_MESSAGES", qgetenv("LC_MESSAGES"));
    ToolkitFormatLocale formats(QStringLiteral("fr"));
    QApplication app(argc, argv);
    // Restored only once the QApplication exists; the tests then check that French formats outlast
    // the restore.
    formats.restore();
    // Fixes the font resolution, so text widths in the header test don't follow the screen's DPI.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestToolkitLanguage tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_toolkit_language.moc"
