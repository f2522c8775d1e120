#pragma once

#include "barcode/plexbar/Barcode1dBase.h"

namespace plexbar {

// USPS Intelligent Mail: 20-digit tracking code plus a routing code of 0, 5, 9
// or 11 digits, drawn as 65 four-state bars.
class BarcodeOnecode : public Barcode1dBase
{
public:
    static Barcode *create();

protected:
    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
                   const std::string &cookedData, double &w, double &h) override;
};

} // namespace plexbar
