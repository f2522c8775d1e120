/*
 * Declares a template-method base for two symbol types: the base does validation, encoding and
 * layout, and each subclass supplies its digit count, its preprocessing and its text placement. An
 * instance keeps state between these steps, so it can't serve two encodings at the same time.
 */
#pragma once

#include "barcode/plexbar/Barcode1dBase.h"

namespace plexbar {

// The 95-module EAN/UPC symbol: eleven data digits plus a computed check digit.
class BarcodeUpcBase : public Barcode1dBase
{
public:
    BarcodeUpcBase();

protected:
    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    std::string prepareText(const std::string &rawData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
                   const std::string &cookedData, double &w, double &h) override;

    virtual bool validateDigits(int nDigits) = 0;
    // Receives finished positions: size1, x1, x2 and y1 for the two main groups, size2, x0, x3 and
    // y2 for the small outer digits.
    virtual void vectorizeText(const std::string &displayText, double size1, double size2,
                               double x1, double x2, double y1, double x0,
                               double x3, double y2) = 0;

    // In modules, measured from either end; set by the subclass constructor.
    int mLongBarLimit = 0;
    // Has to be 0 to 9, as it indexes the parity table.
    int mLeadDigit = 0;
    // Valid only after encode has run.
    int mCheckDigit = 0;
};

class BarcodeUpcA : public BarcodeUpcBase
{
public:
    BarcodeUpcA();
    static Barcode *create();

protected:
    std::string preprocess(const std::string &rawData) override;
    bool validateDigits(int nDigits) override;
    void vectorizeText(const std::string &displayText, double size1, double size2,
                       double x1, double x2, double y1, double x0, double x3,
                       double y2) override;
};

class BarcodeEan13 : public BarcodeUpcBase
{
public:
    BarcodeEan13();
    static Barcode *create();

protected:
    std::string preprocess(const std::string &rawData) override;
    bool validateDigits(int nDigits) override;
    void vectorizeText(const std::string &displayText, double size1, double size2,
                       double x1, double x2, double y1, double x0, double x3,
                       double y2) override;
};

} // namespace plexbar
