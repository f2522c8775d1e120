/*
 * Draws calibration patterns and writes an A4 PDF page that carries a heading and one of them. The
 * patterns take their main proportions from the rectangle they are given, while gaps and some
 * insets are fixed painter units. The sheet writer fills the page from the top, leaves the rest to
 * the pattern chosen by target id, and commits the file only after painting has ended properly.
 */
#include "frontends/CalibrationTargetSheet.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace vestra {

namespace {

// A QRect built from two points includes both, so its width is x2 - x1 + 1; corners(0, 0, w - 1, h
// - 1) covers exactly w by h.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QPen thinBlackPen()
{
    return QPen(QColor(Qt::black), 1);
}

} // namespace

// On a 1000 by 1000 area at the origin the centre is 499, the arms reach 250 units each way and
// the circle is 250 across.
void paintPositionTarget(QPainter &painter, const QRect &area)
{
    const int l = area.left();
    const int t = area.top();
    const int r = area.right();
    const int b = area.bottom();
    const int cx = l + (r - l) / 2;
    const int cy = t + (b - t) / 2;
    const int s = std::min(area.width(), area.height());

    painter.setPen(QPen(QColor(Qt::black), 6));
    painter.drawLine(cx - s / 4, cy, cx + s / 4, cy);
    painter.drawLine(cx, cy - s / 4, cx, cy + s / 4);
    // Doubling s / 8 rather than using s / 4 keeps the circle centred on the cross when the
    // division rounds down.
    painter.drawEllipse(QRect(cx - s / 8, cy - s / 8, 2 * (s / 8), 2 * (s / 8)));

    painter.setPen(QPen(QColor(Qt::black), 2));
    painter.drawRect(corners(l + 20, t + 20, r - 20, b - 20));
    painter.drawLine(l + 20, t + 20, l + 160, t + 20);
    painter.drawLine(l + 20, t + 20, l + 20, t + 160);
    painter.drawText(corners(l + 30, t + 30, r - 30, b - 30), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Measure X/Y offset from printed center lines."));
}

// Eleven columns hold the label and ten patches. With a height of 1800 the rows are 300 apart,
// start 100 down and are 150 tall, so the last one ends at 1150, inside the area.
void paintCmykDensityTarget(QPainter &painter, const QRect &area)
{
    struct Row
    {
        const char *label;
        QColor colour;
    };
    const Row rows[] = {{"C", QColor(0, 174, 239)},
                        {"M", QColor(236, 0, 140)},
                        {"Y", QColor(255, 242, 0)},
                        {"K", QColor(0, 0, 0)}};

    painter.setPen(thinBlackPen());
    const int c = area.width() / 11;
    const int h = area.height() / 12;
    const int p = area.height() / 6;
    const int f = area.height() / 18;
    for (int i = 0; i < 4; ++i) {
        const int y = area.top() + i * p + f;
        painter.drawText(QRect(area.left(), y, c, h), Qt::AlignCenter, QString::fromLatin1(rows[i].label));
        for (int j = 1; j <= 10; ++j) {
            const QRect patch(area.left() + j * c, y, c - 8, h);
            QColor fill = rows[i].colour;
            // The tint is opacity, not a mixed colour, so the percentages depend on what lies
            // beneath; the sheet paints its page white first.
            fill.setAlphaF(float(j) / 10.0f);
            painter.fillRect(patch, fill);
            painter.drawRect(patch);
            painter.drawText(patch, Qt::AlignCenter, QStringLiteral("%1%").arg(j * 10));
        }
    }
}

void paintWhiteDensityTarget(QPainter &painter, const QRect &area)
{
    painter.setPen(thinBlackPen());
    const int c = area.width() / 11;
    const int h = area.height() / 4;
    painter.drawText(corners(area.left(), area.top(), area.right(), area.top() + 79),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("White density ramp - outlined for visibility on screen/PDF."));
    // Patches start at column 0, as there is no label column, and 120 units down, which clears the
    // 80-unit text band.
    for (int k = 0; k < 10; ++k) {
        const QRect patch(area.left() + k * c, area.top() + 120, c - 8, h);
        // Runs from 233 for 10% down to 125 for 100%, so even the lightest patch differs from
        // white paper.
        const int grey = 233 - 12 * k;
        painter.fillRect(patch, QColor(grey, grey, grey));
        painter.drawRect(patch);
        painter.drawText(patch, Qt::AlignCenter, QStringLiteral("%1%").arg((k + 1) * 10));
    }
}

// Ids must match exactly, including case; "Position-Crosshair" would get the CMYK ramp.
void paintCalibrationTarget(QPainter &painter, const QRect &area, const QString &targetId)
{
    if (targetId == QLatin1String("position-crosshair"))
        paintPositionTarget(painter, area);
    else if (targetId == QLatin1String("density-white-ramp"))
        paintWhiteDensityTarget(painter, area);
    else
        paintCmykDensityTarget(painter, area);
}

bool writeCalibrationTargetPdf(const QString &path, const CalibrationTargetSheet &sheet)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    {
        // The enclosing block destroys the painter and then the writer before commit(), so nothing
        // is still writing to the file when it is renamed.
        QPdfWriter writer(&file);
        // One painter unit is now 1/300 inch, which sets the scale of all fixed numbers below: 280
        // units are about 23.7 mm.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return false;
        }
        // The size is that of the area within the margins, so it must be read after the page
        // layout is set.
        const int w = writer.width();
        const int h = writer.height();
        painter.fillRect(corners(0, 0, w - 1, h - 1), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);

        QFont font = painter.font();
        font.setPointSize(14);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(corners(0, 0, w - 1, 89), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 - %2").arg(sheet.printerModel, sheet.targetText));

        font = painter.font();
        font.setPointSize(9);
        font.setWeight(QFont::Normal);
        painter.setFont(font);
        painter.drawText(corners(0, 80, w - 1, 149), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Media profile: %1").arg(sheet.mediaId));
        if (!sheet.instruction.isEmpty())
            painter.drawText(corners(0, 145, w - 1, 254), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             sheet.instruction);

        // The pattern starts at 280 whether or not there is an instruction, below the instruction
        // band that ends at 254.
        paintCalibrationTarget(painter, corners(0, 280, w - 1, h - 1), sheet.targetId);
        // Ending the painter can fail too; cancelling then discards the temporary file and leaves
        // the existing one in place.
        if (!painter.end()) {
            file.cancelWriting();
            return false;
        }
    }
    // Also returns false if an earlier write to the file failed, so errors during painting are not
    // lost.
    return file.commit();
}

} // namespace vestra
