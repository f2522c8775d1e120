/*
 * Declares the steps a linear symbology supplies to the shared build(), which owns their order and
 * the state flags.
 */
#pragma once

#include "barcode/plexbar/Barcode.h"

namespace plexbar {

// Build pipeline of the linear symbologies:
// validate, preprocess, encode, prepareText, vectorize.
class Barcode1dBase : public Barcode
{
public:
    Barcode &build(const std::string &data, double w = 0, double h = 0) override;

protected:
    virtual bool validate(const std::string &rawData) = 0;
    // The result goes to encode() and vectorize(); the default passes the data through.
    virtual std::string preprocess(const std::string &rawData);
    virtual std::string encode(const std::string &cookedData) = 0;
    // Receives the raw data, not the preprocessed form.
    virtual std::string prepareText(const std::string &rawData);
    virtual void vectorize(const std::string &encodedData, const std::string &displayText,
                           const std::string &cookedData, double &w, double &h) = 0;
};

} // namespace plexbar
