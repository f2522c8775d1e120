// Time of one barcode data check as the object editor runs it per keystroke:
// a 3,116-digit DataMatrix and a 12-digit EAN-13. Each must stay under 20 ms.

#include "barcode/Backends.h"
#include "canvas/BarcodeCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

using namespace vestra;

static double bestMs(const QString &data, const barcode::Style &style, int rounds)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const BarcodeCheckLine line = barcodeCheckLine(data, style, true, true, true);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (line.text.isEmpty())
            return -1;
        best = std::min(best, ms);
    }
    return best;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    barcode::Backends::init();
    QTextStream out(stdout);
    QString digits;
    for (int i = 0; i < 3116; ++i)
        digits += QChar('0' + i % 10);
    const double dm = bestMs(digits, barcode::Backends::style("", "datamatrix"), 20);
    const double ean = bestMs("123456789012", barcode::Backends::style("", "ean-13"), 200);
    out << "datamatrix 3116 digits: " << dm << " ms per check\n";
    out << "ean-13 12 digits: " << ean << " ms per check\n";
    const bool ok = dm >= 0 && ean >= 0 && dm < 20 && ean < 20;
    out << (ok ? "within 20 ms\n" : "OVER 20 ms\n");
    return ok ? 0 : 1;
}
