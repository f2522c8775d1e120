#pragma once

#include "barcode/plexbar/Barcode.h"
#include "barcode/plexbar/Matrix.h"

namespace plexbar {

// Build pipeline of the matrix symbologies: validate, preprocess, encode into a
// module matrix, vectorize the matrix as boxes.
class Barcode2dBase : public Barcode
{
public:
    Barcode &build(const std::string &data, double w = 0, double h = 0) override;

protected:
    virtual bool validate(const std::string &rawData) = 0;
    virtual std::string preprocess(const std::string &rawData);
    virtual bool encode(const std::string &cookedData, Matrix<bool> &matrix) = 0;
    virtual void vectorize(const Matrix<bool> &matrix, double &w, double &h);
};

} // namespace plexbar
