/*
 * Encodes and draws UPC-A and EAN-13 symbols with shared code, treating UPC-A as a symbol whose
 * leading digit is 0. The state passes through members: preprocess sets mLeadDigit, encode reads
 * it and sets mCheckDigit, and prepareText appends that digit to the text. They therefore have to
 * run in this order on the same object. encode yields a string of module widths, alternating bar
 * and space, which vectorize scales and draws before handing the text positions to the subclass's
 * vectorizeText.
 */
#include "barcode/plexbar/BarcodeUpcBase.h"

#include <algorithm>

namespace plexbar {

namespace {

// Module widths of each digit: set A (odd parity) and set B (even parity), read
// as space, bar, space, bar on the left half; set A read as bar, space, bar,
// space is the right half.
const char *const symbols[10][2] = {
    {"3211", "1123"}, {"2221", "1222"}, {"2122", "2212"}, {"1411", "1141"}, {"1132", "2311"},
    {"1231", "1321"}, {"1114", "4111"}, {"1312", "2131"}, {"1213", "3121"}, {"3112", "2113"},
};

// Set of each left-half digit (0 = A, 1 = B) for each leading digit.
const int parity[10][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 1}, {0, 0, 1, 1, 0, 1}, {0, 0, 1, 1, 1, 0},
    {0, 1, 0, 0, 1, 1}, {0, 1, 1, 0, 0, 1}, {0, 1, 1, 1, 0, 0}, {0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 0}, {0, 1, 1, 0, 1, 0},
};

// Guard patterns. The middle one starts with a space, since the left half ends with a bar; this is
// what makes the same set A widths read bar first on the right half.
const char sSymbol[] = "111";
const char mSymbol[] = "11111";
const char eSymbol[] = "111";

const double BASE_MODULE_SIZE = 0.72;
const double BASE_FONT_SIZE = 7;
const double BASE_TEXT_AREA_HEIGHT = 11;
const int QUIET_MODULES = 9;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string digitsOf(const std::string &data)
{
    std::string digits;
    std::copy_if(data.begin(), data.end(), std::back_inserter(digits), isDigit);
    return digits;
}

} // namespace

BarcodeUpcBase::BarcodeUpcBase() = default;

bool BarcodeUpcBase::validate(const std::string &rawData)
{
    int nDigits = 0;
    for (char c : rawData) {
        if (isDigit(c))
            ++nDigits;
        else if (c != ' ')
            return false;
    }
    return validateDigits(nDigits);
}

std::string BarcodeUpcBase::encode(const std::string &cookedData)
{
    std::string code = sSymbol;
    // The leading digit has weight 1 in the check sum, though it gets no bars of its own.
    int sumOdd = mLeadDigit;
    int sumEven = 0;
    const int n = int(cookedData.size());
    for (int i = 0; i < n; ++i) {
        const int digit = cookedData[i] - '0';
        if (i == 6 && n > 6)
            code += mSymbol;
        // The leading digit is expressed only by the choice of sets here: 5 selects A, B, B, A, A,
        // B.
        if (i < 6)
            code += symbols[digit][parity[mLeadDigit][i]];
        else
            code += symbols[digit][0];
        if (i % 2 == 1)
            sumOdd += digit;
        else
            sumEven += digit;
    }
    // For UPC-A 03600029145, sumEven is 14 and sumOdd 16, so 3*14+16 = 58 and the check digit is
    // 2.
    const int r = (3 * sumEven + sumOdd) % 10;
    mCheckDigit = r == 0 ? 0 : 10 - r;
    code += symbols[mCheckDigit][0];
    code += eSymbol;
    // A zero-width space after the last bar makes the length even (60 for eleven digits);
    // vectorize reads pairs and would otherwise drop that bar.
    code += '0';
    return code;
}

std::string BarcodeUpcBase::prepareText(const std::string &rawData)
{
    if (!showText())
        return std::string();
    // Uses the raw data because the cooked EAN-13 data has lost its leading digit.
    return digitsOf(rawData) + char('0' + mCheckDigit);
}

void BarcodeUpcBase::vectorize(const std::string &encodedData, const std::string &displayText,
                               const std::string &cookedData, double &w, double &h)
{
    // 18 is 11 guard modules plus 7 for the check digit, so eleven digits give 95.
    const int nModules = 7 * int(cookedData.size()) + 18;
    const int quietModules = quietZone() ? 2 * QUIET_MODULES : 0;

    double scale = 1;
    // A w of 0 means natural size, 81.36 points with quiet zones. A request for 162.72 gives scale
    // 2, while a smaller one than natural is raised to scale 1.
    if (w != 0) {
        scale = w / ((nModules + quietModules) * BASE_MODULE_SIZE);
        if (scale < 1)
            scale = 1;
    }

    const double xDim = BASE_MODULE_SIZE * scale;
    const double width = (nModules + quietModules) * xDim;
    const double xQuiet = quietZone() ? QUIET_MODULES * xDim : 0;

    double textHeight = 0;
    double shortHeight;
    double longHeight;
    if (showText()) {
        textHeight = BASE_TEXT_AREA_HEIGHT * scale;
        // The requested height includes the text area, but bars are never shorter than half the
        // width.
        shortHeight = std::max(width / 2, h - textHeight);
        longHeight = shortHeight + textHeight / 2;
    } else {
        shortHeight = longHeight = std::max(width / 2, h);
    }

    const int half = nModules / 2;
    int x = 0;
    for (size_t i = 0; i + 1 < encodedData.size(); i += 2) {
        const int bar = encodedData[i] - '0';
        const int space = encodedData[i + 1] - '0';
        // x is the module where the bar starts. With a limit of 3, the long bars are the guards at
        // 0, 2, 46, 48, 92 and 94; with 7, bars starting at 4 to 7 or from 88 on stay long as
        // well.
        const bool isShort = (mLongBarLimit < x && x < half - 1)
            || (half + 1 < x && x < nModules - mLongBarLimit);
        addLine(xQuiet + x * xDim, 0, bar * xDim, isShort ? shortHeight : longHeight);
        x += bar + space;
    }

    if (showText()) {
        const double size1 = BASE_FONT_SIZE * scale;
        const double size2 = 0.75 * size1;
        // x1 and x2 mirror each other about the middle: 26.5 and 68.5 modules for UPC-A. x0 and x3
        // are the centres of the quiet zones.
        const double x1 = xQuiet + xDim * (mLongBarLimit / 2.0 + nModules / 4.0 - 0.75);
        const double x2 = xQuiet + xDim * (3.0 * nModules / 4.0 - mLongBarLimit / 2.0 + 0.75);
        const double y1 = longHeight + size1 / 4;
        const double x0 = xQuiet / 2;
        const double x3 = 1.5 * xQuiet + nModules * xDim;
        const double y2 = longHeight + size2 / 4;
        vectorizeText(displayText, size1, size2, x1, x2, y1, x0, x3, y2);
    }

    w = width;
    h = textHeight + shortHeight;
}

BarcodeUpcA::BarcodeUpcA()
{
    mLongBarLimit = 7;
}

Barcode *BarcodeUpcA::create()
{
    return new BarcodeUpcA();
}

std::string BarcodeUpcA::preprocess(const std::string &rawData)
{
    // Also selects parity row 0, which puts the whole left half in set A.
    mLeadDigit = 0;
    return digitsOf(rawData);
}

bool BarcodeUpcA::validateDigits(int nDigits)
{
    return nDigits == 11;
}

void BarcodeUpcA::vectorizeText(const std::string &displayText, double size1, double size2,
                                double x1, double x2, double y1, double x0,
                                double x3, double y2)
{
    // Needs eleven digits plus the check digit; the first and last go small into the quiet zones.
    if (displayText.size() < 12)
        return;
    addText(x0, y2, size2, displayText.substr(0, 1), HAlignCenter);
    addText(x1, y1, size1, displayText.substr(1, 5), HAlignCenter);
    addText(x2, y1, size1, displayText.substr(6, 5), HAlignCenter);
    addText(x3, y2, size2, displayText.substr(11, 1), HAlignCenter);
}

BarcodeEan13::BarcodeEan13()
{
    mLongBarLimit = 3;
}

Barcode *BarcodeEan13::create()
{
    return new BarcodeEan13();
}

std::string BarcodeEan13::preprocess(const std::string &rawData)
{
    const std::string digits = digitsOf(rawData);
    mLeadDigit = digits.empty() ? 0 : digits[0] - '0';
    // Leaves eleven digits for encode, the same count as UPC-A.
    return digits.empty() ? digits : digits.substr(1);
}

bool BarcodeEan13::validateDigits(int nDigits)
{
    return nDigits == 12;
}

void BarcodeEan13::vectorizeText(const std::string &displayText, double size1, double size2,
                                 double x1, double x2, double y1, double x0,
                                 double, double y2)
{
    // The unnamed parameter is the right-hand text position, which EAN-13 doesn't use.
    if (displayText.size() < 13)
        return;
    addText(x0, y2, size2, displayText.substr(0, 1), HAlignCenter);
    addText(x1, y1, size1, displayText.substr(1, 6), HAlignCenter);
    addText(x2, y1, size1, displayText.substr(7, 6), HAlignCenter);
}

} // namespace plexbar
