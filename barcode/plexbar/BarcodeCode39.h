#pragma once

#include "barcode/plexbar/Barcode1dBase.h"

namespace plexbar {

// Code 39 with an optional modulo-43 check character.
class BarcodeCode39 : public Barcode1dBase
{
public:
    static Barcode *create();

protected:
    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    std::string prepareText(const std::string &rawData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
                   const std::string &cookedData, double &w, double &h) override;
};

// Code 39 in full-ASCII mode: each 7-bit byte becomes one or two Code 39 characters.
class BarcodeCode39Ext : public BarcodeCode39
{
public:
    static Barcode *create();

protected:
    bool validate(const std::string &rawData) override;
    std::string preprocess(const std::string &rawData) override;
    std::string prepareText(const std::string &rawData) override;
};

} // namespace plexbar
