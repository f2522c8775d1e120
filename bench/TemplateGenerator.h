/*
 * Fills a folder with XML template files whose brand, paper, part number and grid all follow from
 * a running index, so each run writes the same catalogue. The folder must already exist, as a file
 * that cannot be opened ends the run with false.
 */
#pragma once

// Writes 10,000 generated templates as hand-placed template files, for the
// benchmarks that need a large catalogue.

#include <QDir>
#include <QFile>
#include <QString>

namespace benchgen {

constexpr int kTemplates = 10000;
constexpr int kPerFile = 500;

// Writes the generated templates as hand-placed template files.
bool writeTemplates(const QString &folder)
{
    static const char *const brands[] = {"Benchco", "Labelworks", "Sheetmaster", "Tapeline"};
    static const char *const papers[] = {"A4", "US-Letter", "A5", "US-Legal"};
    // Files 0 to 19 are written; file 20 would start at 10,000 and ends the loop.
    for (int file = 0; file * kPerFile < kTemplates; ++file) {
        QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE Vestra-templates>\n<Vestra-templates>\n";
        for (int i = file * kPerFile; i < (file + 1) * kPerFile && i < kTemplates; ++i) {
            // Integer division sets the label size. For i = 13 there are 2 columns and 6 rows, so
            // labels are 250 by 116 pt and the steps 256 and 118 pt, leaving gaps of 6 and 2 pt.
            const int cols = 1 + i % 4;
            const int rows = 2 + i % 9;
            xml += QStringLiteral(
                       "  <Template brand=\"%1\" part=\"%2-%3\" size=\"%4\" description=\"Labels %3\">\n"
                       "    <Meta category=\"label\"/>\n"
                       "    <Label-rectangle id=\"0\" width=\"%5pt\" height=\"%6pt\" round=\"4pt\" "
                       "x_waste=\"2pt\" y_waste=\"2pt\">\n"
                       "      <Markup-margin size=\"4pt\"/>\n"
                       "      <Layout nx=\"%7\" ny=\"%8\" x0=\"18pt\" y0=\"36pt\" dx=\"%9pt\" dy=\"%10pt\"/>\n"
                       "    </Label-rectangle>\n"
                       "  </Template>\n")
                       .arg(QLatin1String(brands[i % 4]), QString(QLatin1Char('A' + i % 26)),
                            QString::number(i), QLatin1String(papers[i % 4]),
                            QString::number(500 / cols), QString::number(700 / rows),
                            QString::number(cols), QString::number(rows),
                            QString::number(500 / cols + 6), QString::number(700 / rows + 2))
                       .toUtf8();
        }
        xml += "</Vestra-templates>\n";
        QFile f(QDir(folder).filePath(QStringLiteral("bench%1-templates.xml").arg(file)));
        // Files finished before a failure stay in the folder.
        if (!f.open(QFile::WriteOnly) || f.write(xml) != xml.size())
            return false;
    }
    return true;
}

} // namespace benchgen
