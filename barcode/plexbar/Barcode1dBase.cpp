/*
 * Runs the build of a linear barcode as a fixed chain of virtual steps that subclasses fill in,
 * stopping early on empty or invalid data.
 */
#include "barcode/plexbar/Barcode1dBase.h"

namespace plexbar {

Barcode &Barcode1dBase::build(const std::string &data, double w, double h)
{
    // Resetting first means a failed build leaves no old bars or size behind.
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
    const std::string encoded = encode(cooked);
    const std::string displayText = prepareText(data);
    // w and h go in as the wanted size and come back as the real one, which is stored below.
    vectorize(encoded, displayText, cooked, w, h);
    setWidth(w);
    setHeight(h);
    return *this;
}

std::string Barcode1dBase::preprocess(const std::string &rawData)
{
    return rawData;
}

std::string Barcode1dBase::prepareText(const std::string &rawData)
{
    return rawData;
}

} // namespace plexbar
