/*
 * Builds matrix barcodes: subclasses turn the data into a matrix of dark and light modules, and
 * the code here scales it to the wanted size and draws a square box for each dark module.
 */
#include "barcode/plexbar/Barcode2dBase.h"

#include <algorithm>

namespace plexbar {

namespace {
const double MIN_CELL_SIZE = 1.125;
}

Barcode &Barcode2dBase::build(const std::string &data, double w, double h)
{
    clear();
    setWidth(0);
    setHeight(0);
    if (data.empty()) {
        setIsEmpty(true);
        setIsDataValid(false);
        return *this;
    }
    setIsEmpty(false);
    if (!validate(data)) {
        setIsDataValid(false);
        return *this;
    }
    setIsDataValid(true);
    const std::string cooked = preprocess(data);
    Matrix<bool> matrix;
    // Data that passed validate() can still fail here, for instance by being too long, so the flag
    // set above is taken back.
    if (!encode(cooked, matrix)) {
        setIsDataValid(false);
        return *this;
    }
    vectorize(matrix, w, h);
    setWidth(w);
    setHeight(h);
    return *this;
}

std::string Barcode2dBase::preprocess(const std::string &rawData)
{
    return rawData;
}

void Barcode2dBase::vectorize(const Matrix<bool> &matrix, double &w, double &h)
{
    // One module of margin on each side, hence 2 per dimension.
    const int q = quietZone() ? 2 : 0;
    const double minW = (matrix.columns() + q) * MIN_CELL_SIZE;
    const double minH = (matrix.rows() + q) * MIN_CELL_SIZE;

    double scale = 1;
    // If either side is too small, both fall back to the minimum, so a wanted size of 0 gives the
    // smallest symbol. Otherwise the tighter side sets the scale: 10 x 10 modules with quiet zone
    // need 13.5, so a wanted 27 x 40.5 gives scale 2 and a 27 x 27 symbol.
    if (minW >= w || minH >= h) {
        w = minW;
        h = minH;
    } else {
        scale = std::min(w / minW, h / minH);
        w = minW * scale;
        h = minH * scale;
    }

    const double module = MIN_CELL_SIZE * scale;
    const double offset = quietZone() ? module : 0;
    for (int r = 0; r < matrix.rows(); ++r) {
        const bool *row = matrix[r];
        for (int c = 0; c < matrix.columns(); ++c) {
            if (row[c])
                addBox(offset + c * module, offset + r * module, module, module);
        }
    }
}

} // namespace plexbar
