// The yardstick of the batch renderer: a bare QPdfWriter program that draws
// the labels of the comparison project (a box, three text lines and a Code 39
// barcode with its text, ten to a US Letter sheet) straight in page
// coordinates, with no clipping and the bars as filled rectangles.
// bench/compare_batch_bare.sh runs it beside orvo-label-batch.
//
//   bench_bare_pdf_labels --project DIR RECORDS
//       writes DIR/bench-labels.orvo with DIR/bench-labels.csv, and
//       DIR/sample-items.csv (the bundled sample's fields), RECORDS rows each
//   bench_bare_pdf_labels --draw CSV PDF
//       draws one label per row of CSV (written by --project) into PDF

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Factory.h"
#include "barcode/plexbar/Renderer.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The comparison project's sheet and label, in points.
constexpr double pageW = 612, pageH = 792;
constexpr double labelW = 288, labelH = 144;
// The grid is centred on the sheet: 11.25 + 301.5 + 288 leaves 11.25 points on the right, and 36 +
// 5 * 144 leaves 36 at the bottom. These values repeat the Layout element in the project text
// below and must change together with it, or the two programs no longer draw the same sheet.
constexpr double x0 = 11.25, y0 = 36, dx = 301.5, dy = 144;
constexpr int nx = 2, ny = 5;

// The placeholders name, lot and code must match the header that writeProject puts into
// bench-labels.csv, and the Merge source must match that file's name.
const char *const project = R"(<?xml version="1.0"?>
<Vestra-document version="4.0">
  <Template brand="Bench" part="10-up" size="US-Letter" description="Comparison labels" width="612pt" height="792pt">
    <Label-rectangle id="0" width="288pt" height="144pt" round="0pt" x_waste="0pt" y_waste="0pt">
      <Layout nx="2" ny="5" x0="11.25pt" y0="36pt" dx="301.5pt" dy="144pt"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="false">
    <Object-box x="6pt" y="6pt" w="276pt" h="132pt" line_width="1pt" line_color="0xff" fill_color="0xf2f2f2ff"/>
    <Object-text x="14pt" y="12pt" w="260pt" h="22pt" font_family="DejaVu Sans" font_size="14" font_weight="bold" color="0xff">
      <p>${name}</p>
    </Object-text>
    <Object-text x="14pt" y="36pt" w="260pt" h="18pt" font_family="DejaVu Sans" font_size="10" color="0xff">
      <p>Lot ${lot}</p>
    </Object-text>
    <Object-text x="14pt" y="54pt" w="260pt" h="16pt" font_family="DejaVu Sans" font_size="8" color="0xff">
      <p>Packed for the comparison run</p>
    </Object-text>
    <Object-barcode x="14pt" y="74pt" w="200pt" h="58pt" style="code39" backend="" data="${code}" text="true" checksum="false" quiet_zone="true" color="0xff"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="bench-labels.csv"/>
</Vestra-document>
)";

// Both word lists need ten entries, as writeProject indexes them with the tens and the units of a
// number from 0 to 99.
const char *const words[] = {"Cordless", "Hammer", "Impact", "Orbital", "Angle",
                             "Bench",    "Compact", "Heavy",  "Precision", "Rotary"};
const char *const things[] = {"drill", "sander", "grinder", "driver", "saw",
                              "planer", "router", "wrench", "jigsaw", "polisher"};

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

// DIR must exist already, since opening a file does not create directories. A count of zero leaves
// both CSV files with their header line only.
int writeProject(const QString &dir, int records)
{
    QString labels = QStringLiteral("name,lot,code\n");
    QString sample = QStringLiteral("kind,color,product,sku,bin,ean\n");
    static const char *const kinds[] = {"Shelf label", "Bin label", "Pallet label"};
    static const char *const colors[] = {"#1f5fae", "#2e8b57", "#d2691e"};
    for (int i = 0; i < records; ++i) {
        // 100 distinct names and lots, a code of its own per record.
        const int n = i % 100;
        // Record 123 has n = 23 and gives "Impact driver 24,L-0051,Q000123", the lot being 23 * 37
        // = 851 modulo 100. As 37 shares no factor with 100, the hundred lots stay distinct. No
        // field may contain a comma, because draw splits the lines without any quoting rules.
        labels += QStringLiteral("%1 %2 %3,L-%4,Q%5\n")
                      .arg(QLatin1String(words[n / 10]), QLatin1String(things[n % 10]))
                      .arg(n + 1)
                      .arg((n * 37) % 100, 4, 10, QLatin1Char('0'))
                      .arg(i, 6, 10, QLatin1Char('0'));
        // Record 123 gives "Shelf label,#1f5fae,driver 24,SKU-000124,B-1-23,400100000123". The
        // zero-padded index after 4001 makes the last field 12 digits long.
        sample += QStringLiteral("%1,%2,%3 %4,SKU-%5,B-%6-%7,4001%8\n")
                      .arg(QLatin1String(kinds[i % 3]), QLatin1String(colors[i % 3]),
                           QLatin1String(things[n % 10]))
                      .arg(n + 1)
                      .arg(i + 1, 6, 10, QLatin1Char('0'))
                      .arg(i / 100)
                      .arg(i % 100)
                      .arg(i, 8, 10, QLatin1Char('0'));
    }
    // The first file that fails stops the chain, so the later ones are then not written.
    const bool ok = writeText(dir + QStringLiteral("/bench-labels.orvo"), QString::fromUtf8(project))
                    && writeText(dir + QStringLiteral("/bench-labels.csv"), labels)
                    && writeText(dir + QStringLiteral("/sample-items.csv"), sample);
    return ok ? 0 : 1;
}

// Collects the bars and boxes of a barcode as rectangles in page points and
// draws its text at once.
class BareRenderer : public plexbar::Renderer
{
public:
    // The painter is held by reference and must outlive the renderer. The origin is the barcode's
    // top left corner on the page and is added to all coordinates here.
    BareRenderer(QPainter &painter, QPointF origin) : mPainter(painter), mOrigin(origin) {}

    // Filled while the barcode renders; the caller paints them afterwards in one drawRects call.
    std::vector<QRectF> rects;

    void drawBegin(double, double) override {}
    void drawEnd() override {}
    void drawLine(double x, double y, double w, double h) override
    {
        rects.emplace_back(mOrigin.x() + x, mOrigin.y() + y, w, h);
    }
    void drawBox(double x, double y, double w, double h) override { drawLine(x, y, w, h); }
    // The alignment argument is ignored: text is centred on x, with y as its baseline.
    void drawText(double x, double y, double size, const std::string &text,
                  plexbar::HAlign) override
    {
        // As tall as the renderer's text: one pixel of the font is one point.
        QFont font;
        font.setStyleHint(QFont::Monospace);
        font.setFamily(QStringLiteral("monospace"));
        // A point size of size * 72 / dpi comes out as size pixels, and the scaling set in draw
        // turns one pixel into one point. The lower bound keeps the font size above zero, which Qt
        // requires.
        font.setPointSizeF(std::max(size, 0.4 / 0.75) * 72.0 / mPainter.device()->logicalDpiY());
        const QString qtext = QString::fromStdString(text);
        // Measured for the painter's own device, so that the width is in the same units as x and
        // half of it centres the text.
        const double advance = QFontMetricsF(font, mPainter.device()).horizontalAdvance(qtext);
        mPainter.setFont(font);
        mPainter.drawText(QPointF(mOrigin.x() + x - advance / 2, mOrigin.y() + y), qtext);
    }
    // Rings and hexagons are dropped, as Code 39 consists of bars; a symbology built from them
    // would come out without those shapes.
    void drawRing(double, double, double, double) override {}
    void drawHexagon(double, double, double) override {}

private:
    QPainter &mPainter;
    QPointF mOrigin;
};

int draw(const QString &csvPath, const QString &pdfPath)
{
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly))
        return 1;
    QTextStream in(&csv);
    in.readLine(); // field names
    // All records are read before the PDF is opened, so an unreadable CSV returns 1 without
    // touching the output. Empty lines are skipped and take no label slot.
    std::vector<QStringList> records;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty())
            records.push_back(line.split(QLatin1Char(',')));
    }

    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QSizeF(pageW, pageH), QPageSize::Point, QString(),
                                 QPageSize::FuzzyMatch));
    // Without margins the painter's origin is the corner of the sheet, which the label positions
    // count from.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter(&writer);
    // From here on one unit is one point; at 1200 dpi that is 16.67 device units.
    painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);

    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setWeight(QFont::Bold);
    // Pixel sizes, because the painter is already scaled to points; a point size would be
    // converted by the device resolution as well and come out too large.
    nameFont.setPixelSize(14);
    QFont lotFont(QStringLiteral("DejaVu Sans"));
    lotFont.setPixelSize(10);
    QFont noteFont(QStringLiteral("DejaVu Sans"));
    noteFont.setPixelSize(8);
    // drawText places the baseline, so the ascent is added to the top of each line below.
    const double nameAscent = QFontMetricsF(nameFont).ascent();
    const double lotAscent = QFontMetricsF(lotFont).ascent();
    const double noteAscent = QFontMetricsF(noteFont).ascent();
    const QPen boxPen(QBrush(Qt::black), 1);
    const QBrush boxBrush(QColor(0xf2, 0xf2, 0xf2));

    std::unique_ptr<plexbar::Barcode> code39(plexbar::Factory::createBarcode("code39"));
    // The options are set once and hold for each build in the loop.
    code39->setShowText(true).setChecksum(false).setQuietZone(true);
    const int perPage = nx * ny;
    for (size_t i = 0; i < records.size(); ++i) {
        const QStringList &record = records[i];
        if (record.size() < 3)
            return 1;
        // Record 13 gets slot 3, which is column 1 and row 1, with its origin at (312.75, 180).
        // The writer starts with a page of its own, hence no newPage for the first record.
        const int slot = int(i % perPage);
        if (slot == 0 && i > 0)
            writer.newPage();
        const QPointF o(x0 + (slot % nx) * dx, y0 + (slot / nx) * dy);

        // Set again for each label, since the bars of the previous one leave no pen and a black
        // brush behind.
        painter.setPen(boxPen);
        painter.setBrush(boxBrush);
        painter.drawRect(QRectF(o.x() + 6, o.y() + 6, labelW - 12, labelH - 12));

        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        // The text starts 3 points inside the corner of its object in the project: 14 + 3 across
        // and 12 + 3 down. The two lines below follow the same rule.
        painter.drawText(QPointF(o.x() + 17, o.y() + 15 + nameAscent), record.at(0));
        painter.setFont(lotFont);
        painter.drawText(QPointF(o.x() + 17, o.y() + 39 + lotAscent),
                         QStringLiteral("Lot ") + record.at(1));
        painter.setFont(noteFont);
        painter.drawText(QPointF(o.x() + 17, o.y() + 57 + noteAscent),
                         QStringLiteral("Packed for the comparison run"));

        // Size and offset repeat the Object-barcode element of the project.
        code39->build(record.at(2).toStdString(), 200, 58);
        BareRenderer bars(painter, QPointF(o.x() + 14, o.y() + 74));
        code39->render(bars);
        // Only after render, which draws the barcode's text with the black pen. With that pen
        // still set, the rectangles would get an outline and the bars would grow wider.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRects(bars.rects.data(), int(bars.rects.size()));
    }
    return painter.end() ? 0 : 1;
}

} // namespace

// Exit code 2 means wrong usage; 1 means that reading, writing or a record failed.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--project"))
        return writeProject(args.at(2), args.at(3).toInt());
    if (args.size() == 4 && args.at(1) == QLatin1String("--draw"))
        return draw(args.at(2), args.at(3));
    std::fprintf(stderr, "usage: %s --project DIR RECORDS | --draw CSV PDF\n", argv[0]);
    return 2;
}
