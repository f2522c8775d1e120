// The designer's built-in pictures: the "vestra-flat" icon theme, the logos,
// the image placeholder and the canvas cursors, loaded as the code names them.

#include "tests/support/TestMain.h"

#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSettings>

namespace {

// Checks the pictures compiled into the program as Qt resources. One table of names and one of
// sizes describe the icon theme, and the tests compare them with the theme's index, its folders
// and what QIcon returns. The setup must run first, because it selects the theme and shuts out the
// others, so that a missing picture cannot be supplied from elsewhere. Logos, the checkerboard and
// the cursors are loaded by their resource paths and need no theme. Adding an icon means adding
// its name to the table, its picture in each size and raising the expected counts.
const int kSizes[] = {16, 22, 24, 32, 48};

// Every icon name the designer asks the theme for.
const char *const kIconNames[] = {
    // the designer's own names
    "vestra-align-bottom", "vestra-align-center", "vestra-align-left", "vestra-align-right",
    "vestra-align-text-center", "vestra-align-text-left", "vestra-align-text-right",
    "vestra-align-top", "vestra-align-vcenter", "vestra-arrow", "vestra-barcode", "vestra-box",
    "vestra-center", "vestra-center-horiz", "vestra-center-vert", "vestra-collated",
    "vestra-edit", "vestra-edit-copy", "vestra-edit-cut", "vestra-edit-paste", "vestra-ellipse",
    "vestra-file-new", "vestra-file-open", "vestra-file-recent", "vestra-file-save",
    "vestra-file-save-as", "vestra-flip-horiz", "vestra-flip-vert", "vestra-format-text-bold",
    "vestra-format-text-italic", "vestra-format-text-underline", "vestra-image",
    "vestra-label-orientation-horiz", "vestra-label-orientation-vert", "vestra-line",
    "vestra-merge", "vestra-merge-group-contiguous", "vestra-merge-group-page",
    "vestra-object-properties", "vestra-order-bottom", "vestra-order-top", "vestra-print",
    "vestra-properties", "vestra-rotate-left", "vestra-rotate-right", "vestra-select-product",
    "vestra-text", "vestra-uncollated", "vestra-valign-text-bottom", "vestra-valign-text-middle",
    "vestra-valign-text-top", "vestra-variables", "vestra-view-grid", "vestra-view-list",
    "vestra-zoom-in", "vestra-zoom-one-to-one", "vestra-zoom-out", "vestra-zoom-to-fit",
    // standard names
    "application-exit", "edit-clear", "edit-copy", "edit-delete", "edit-preferences",
    "edit-redo", "edit-rename", "edit-select-all", "edit-select-invert", "edit-undo",
    "edit-unselect-all", "go-down", "go-up", "help-about", "help-contents", "object-unlocked",
    "system-lock-screen", "view-hidden", "view-visible", "window-close", "zoom-select-fit",
    // the program's own icon
    "orvo-quillmark",
};

// Returns the table in its written order; callers that compare it with a folder sort it first.
QStringList iconNames()
{
    QStringList names;
    for (const char *n : kIconNames)
        names << QString::fromLatin1(n);
    return names;
}

// One arg() call fills both places of %1, so size 16 and "edit-copy" give
// ":/icons/vestra-flat/16x16/actions/edit-copy.png".
QString themePath(int size, const QString &name)
{
    return QStringLiteral(":/icons/vestra-flat/%1x%1/actions/%2.png").arg(size).arg(name);
}

// Brings images to one format before they are compared, so that a different storage format does
// not count as a difference. Premultiplying also turns fully transparent pixels into zero, which
// drops any colour hidden under them.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Tells a drawn picture from a fully transparent one. One pixel with some alpha is enough, and a
// null image has no pixels and gives false.
bool hasVisiblePixels(const QImage &image)
{
    const QImage im = argb(image);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

class TestBuiltinImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Only the built-in theme may answer: no fallback theme, no loose folders.
        QIcon::setFallbackThemeName(QStringLiteral("no-such-fallback-theme"));
        // With no fallback theme and no loose folders, a name that the built-in theme lacks stays
        // unresolved and fails its test.
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("vestra-flat"));
        QCOMPARE(QIcon::themeName(), QStringLiteral("vestra-flat"));
        // The theme is found through the toolkit's default search path.
        QVERIFY(QIcon::themeSearchPaths().contains(QStringLiteral(":/icons")));
        // The counts guard the table itself: 58 own names, 21 standard ones and the program's icon
        // make 80. A name dropped from the table by mistake would otherwise just go untested.
        QCOMPARE(iconNames().size(), 80);
        QCOMPARE(iconNames().filter(QRegularExpression("^vestra-")).size(), 58);
    }

    // Reads the theme index as an INI file. QIcon finds pictures through this index, so a size
    // folder that is not listed there would be ignored even if its files exist.
    void themeIndexListsEverySize()
    {
        QVERIFY(QFile::exists(":/icons/vestra-flat/index.theme"));
        QSettings index(":/icons/vestra-flat/index.theme", QSettings::IniFormat);
        QCOMPARE(index.value("Icon Theme/Name").toString(), QStringLiteral("vestra-flat"));
        QStringList expected;
        for (int n : kSizes)
            expected << QStringLiteral("%1x%1/actions").arg(n);
        // QSettings splits the comma-separated value into a list, and the comparison also fixes
        // the order, smallest size first.
        QCOMPARE(index.value("Icon Theme/Directories").toStringList(), expected);
        for (int n : kSizes) {
            // The section name itself contains a slash, so the full key reads
            // "16x16/actions/Size".
            const QString group = QStringLiteral("%1x%1/actions/").arg(n);
            QCOMPARE(index.value(group + "Size").toInt(), n);
            // A fixed directory serves its exact size only and is not meant for scaling.
            QCOMPARE(index.value(group + "Type").toString(), QStringLiteral("Fixed"));
        }
    }

    // Each size folder holds exactly the names above: nothing missing, nothing stray.
    void themeFoldersHoldExactlyTheNames()
    {
        QStringList expected = iconNames();
        // Both lists are sorted by the same function, so the sort order of the directory listing
        // has no effect.
        expected.sort();
        for (int n : kSizes) {
            QDir dir(QStringLiteral(":/icons/vestra-flat/%1x%1/actions").arg(n));
            QStringList found;
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
                QVERIFY2(file.endsWith(".png"), qPrintable(file));
                // Takes off ".png", which the check above has just made certain.
                found << file.chopped(4);
            }
            found.sort();
            QCOMPARE(found, expected);
        }
    }

    // Builds one row for each pair of name and size, 80 x 5 = 400, tagged like "edit-copy@16" so
    // that a failure names the exact picture.
    void everyNameResolvesAtEverySize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (const QString &name : iconNames())
            for (int n : kSizes)
                QTest::newRow(qPrintable(QStringLiteral("%1@%2").arg(name).arg(n))) << name << n;
    }

    // Loads the picture twice, straight from its resource path and through the theme, and expects
    // the same pixels from both.
    void everyNameResolvesAtEverySize()
    {
        QFETCH(QString, name);
        QFETCH(int, size);

        const QImage file(themePath(size, name));
        QVERIFY2(!file.isNull(), qPrintable(themePath(size, name)));
        QCOMPARE(file.size(), QSize(size, size));
        QVERIFY(file.hasAlphaChannel());
        // An empty picture would pass the checks of size and alpha channel, so it needs its own.
        QVERIFY(hasVisiblePixels(file));

        QVERIFY(QIcon::hasThemeIcon(name));
        const QIcon icon = QIcon::fromTheme(name);
        QVERIFY(!icon.isNull());
        // A theme lookup can fall back from a dashed name to a shorter one, as from
        // "vestra-center-horiz" to "vestra-center". The name the icon reports shows that this did
        // not happen.
        QCOMPARE(icon.name(), name);
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QPixmap pm = icon.pixmap(QSize(size, size));
        QCOMPARE(pm.size(), QSize(size, size));
        // The theme answers with the picture drawn for this size, not a scaled one.
        QCOMPARE(argb(pm.toImage()), argb(file));
    }

    // No two names share one picture (a mix-up of names would show one twice).
    void picturesAreDistinct()
    {
        const QStringList names = iconNames();
        for (int n : kSizes) {
            // Started anew for each size, since pictures only need to differ from others of the
            // same size. It maps the pixel bytes to the name that had them first, which the
            // failure message reports.
            QHash<QByteArray, QString> seen;
            for (const QString &name : names) {
                const QImage im = argb(QImage(themePath(n, name)));
                // The key is a copy of all pixel bytes, so it outlives the image. At 32 bits per
                // pixel the rows have no padding, so a 16 x 16 picture gives exactly 16 x 16 x 4 =
                // 1024 bytes of real content.
                const QByteArray key(reinterpret_cast<const char *>(im.constBits()),
                                     int(im.sizeInBytes()));
                QVERIFY2(!seen.contains(key),
                         qPrintable(QStringLiteral("%1 and %2 at %3 px are the same picture")
                                        .arg(seen.value(key), name)
                                        .arg(n)));
                seen.insert(key, name);
            }
        }
    }

    // The counterpart to the tests above: it shows that a lookup can fail, without which finding
    // each name would prove little.
    void unknownNameIsNotInTheTheme()
    {
        QVERIFY(!QIcon::hasThemeIcon(QStringLiteral("vestra-no-such-icon")));
        QVERIFY(QIcon::fromTheme(QStringLiteral("vestra-no-such-icon")).isNull());
    }

    // This picture is loaded by its full path and not by its theme name, so renaming or moving the
    // file breaks it even if the theme still works.
    void objectEditorTitlePicture()
    {
        const QPixmap pm(QStringLiteral(":/icons/vestra-flat/24x24/actions/vestra-object-properties.png"));
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.size(), QSize(24, 24));
    }

    void logos()
    {
        const QIcon windowIcon(QStringLiteral(":/images/quillmark-logo.png"));
        QVERIFY(!windowIcon.isNull());
        // Loaded as an image as well, because its shape and alpha channel are checked below.
        const QImage logo(QStringLiteral(":/images/quillmark-logo.png"));
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.width(), logo.height());
        // The large logo has a least size but no fixed one, so it may be replaced by a bigger
        // square.
        QVERIFY(logo.width() >= 128);
        QVERIFY(logo.hasAlphaChannel());

        const QPixmap small(QStringLiteral(":/images/quillmark-logo-48.png"));
        QVERIFY(!small.isNull());
        QCOMPARE(small.size(), QSize(48, 48));
        QVERIFY(!QIcon(QStringLiteral(":/images/quillmark-logo-48.png")).isNull());
    }

    // 24 x 24 pixels of 2 x 2 squares, light grey (224) at the top left, grey (153) beside it.
    void checkerboard()
    {
        // The path has no slash after the colon and is looked up from the root of the resources.
        const QImage image(QStringLiteral(":images/checkerboard.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(24, 24));
        // qRgb() sets full alpha, so the comparison below also demands opaque pixels.
        const QRgb light = qRgb(224, 224, 224);
        const QRgb dark = qRgb(153, 153, 153);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Integer division turns pixels into squares, and an even sum is light. Pixel
                // (0,0) gives 0 and is light, (3,1) gives 1 + 0 = 1 and is dark, (2,2) gives 1 + 1
                // = 2 and is light again.
                const QRgb want = ((x / 2 + y / 2) % 2 == 0) ? light : dark;
                const QRgb got = image.pixel(x, y);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16, QLatin1Char('0'))
                                         .arg(want, 8, 16, QLatin1Char('0'))));
            }
        }
    }

    // The crosshair and move cursors point from the middle of the 32 x 32 picture, the drawing
    // cursors from (7,7) near the top left. A picture redrawn with its mark elsewhere needs a new
    // hot spot here.
    void cursors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("crosshair") << ":cursors/32x32/cursor_crosshair.png" << QPoint(15, 15);
        QTest::newRow("move") << ":cursors/32x32/cursor_move.png" << QPoint(15, 15);
        QTest::newRow("barcode") << ":cursors/32x32/cursor_barcode.png" << QPoint(7, 7);
        QTest::newRow("box") << ":cursors/32x32/cursor_box.png" << QPoint(7, 7);
        QTest::newRow("ellipse") << ":cursors/32x32/cursor_ellipse.png" << QPoint(7, 7);
        QTest::newRow("image") << ":cursors/32x32/cursor_image.png" << QPoint(7, 7);
        QTest::newRow("line") << ":cursors/32x32/cursor_line.png" << QPoint(7, 7);
        QTest::newRow("text") << ":cursors/32x32/cursor_text.png" << QPoint(7, 7);
    }

    void cursors()
    {
        QFETCH(QString, path);
        QFETCH(QPoint, hotSpot);
        const QPixmap pm(path);
        QVERIFY2(!pm.isNull(), qPrintable(path));
        QCOMPARE(pm.size(), QSize(32, 32));
        const QImage im = pm.toImage();
        QVERIFY(im.hasAlphaChannel());
        // The hot spot sits on the drawn mark, in solid black, with a clear corner.
        QCOMPARE(im.pixel(hotSpot), qRgb(0, 0, 0));
        // The top right corner has to be transparent; a cursor with a filled background would
        // cover the canvas around its mark.
        QCOMPARE(qAlpha(im.pixel(31, 0)), 0);
        const QCursor cursor(pm, hotSpot.x(), hotSpot.y());
        // Shows that the cursor was built from the picture and did not end up as a standard shape.
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }
};

ORVO_TEST_MAIN(TestBuiltinImages)
#include "tst_builtin_images.moc"
