#pragma once

#include "barcode/plexbar/Barcode1dBase.h"

namespace plexbar {

// POSTNET: 5, 9 or 11 digits plus a check digit, full and half bars.
class BarcodePostnet : public Barcode1dBase
{
public:
    static Barcode *create();

protected:
    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
                   const std::string &cookedData, double &w, double &h) override;
    virtual bool validateDigits(int nDigits);
};

class BarcodePostnet5 : public BarcodePostnet
{
public:
    static Barcode *create();

protected:
    bool validateDigits(int nDigits) override;
};

class BarcodePostnet9 : public BarcodePostnet
{
public:
    static Barcode *create();

protected:
    bool validateDigits(int nDigits) override;
};

class BarcodePostnet11 : public BarcodePostnet
{
public:
    static Barcode *create();

protected:
    bool validateDigits(int nDigits) override;
};

// CEPNET: the Brazilian postal code, drawn like POSTNET with eight digits.
class BarcodeCepnet : public BarcodePostnet
{
public:
    static Barcode *create();

protected:
    bool validateDigits(int nDigits) override;
};

} // namespace plexbar
