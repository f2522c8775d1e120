#pragma once

#include "barcode/plexbar/Barcode2dBase.h"

#include <cstdint>
#include <vector>

namespace plexbar {

// Data Matrix ECC200, ASCII encodation, smallest square symbol that holds the data.
class BarcodeDataMatrix : public Barcode2dBase
{
public:
    static Barcode *create();

    // The data codewords of the symbol chosen for the data, padded to its
    // capacity; empty when the data does not fit the largest symbol.
    static std::vector<uint8_t> dataCodewords(const std::string &data);

protected:
    bool validate(const std::string &rawData) override;
    bool encode(const std::string &cookedData, Matrix<bool> &matrix) override;
};

} // namespace plexbar
