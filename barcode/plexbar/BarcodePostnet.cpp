/*
 * Converts a digit string into a row of full and half bars with a check digit, and draws it at a
 * fixed size. encode writes '1' and '0' characters, which vectorize reads back one bar at a time.
 * The variants share all of this and differ only in the digit count that their validateDigits
 * accepts.
 */
#include "barcode/plexbar/BarcodePostnet.h"

namespace plexbar {

namespace {

// Five bars per digit: "1" full bar, "0" half bar.
const char *const symbols[10] = {
    "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
};
const char frameSymbol[] = "1";

const double BAR_WIDTH = 1.44;
const double BAR_PITCH = 3.2724;
const double QUIET = 9;
// Full and half bars share the baseline at 11.88, so only their tops differ.
const double FULL_BAR_TOP = 2.88;
const double FULL_BAR_HEIGHT = 9;
const double HALF_BAR_TOP = 8.28;
const double HALF_BAR_HEIGHT = 3.6;
const double SYMBOL_HEIGHT = 14.76;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Barcode *BarcodePostnet::create()
{
    return new BarcodePostnet();
}

bool BarcodePostnet::validate(const std::string &rawData)
{
    int nDigits = 0;
    for (char c : rawData) {
        // Spaces and hyphens are accepted but not counted, so "12345-6789" has nine digits; encode
        // skips them too.
        if (isDigit(c))
            ++nDigits;
        else if (c != ' ' && c != '-')
            return false;
    }
    return validateDigits(nDigits);
}

std::string BarcodePostnet::encode(const std::string &cookedData)
{
    std::string code = frameSymbol;
    int sum = 0;
    for (char c : cookedData) {
        if (!isDigit(c))
            continue;
        const int digit = c - '0';
        code += symbols[digit];
        sum += digit;
    }
    // Brings the digit sum up to a multiple of 10: 1+2+3+4+6 = 16 gives 4. The outer % 10 turns 10
    // into 0 when the sum is already a multiple.
    code += symbols[(10 - sum % 10) % 10];
    code += frameSymbol;
    return code;
}

void BarcodePostnet::vectorize(const std::string &encodedData, const std::string &,
                               const std::string &, double &w, double &h)
{
    // Five digits make 1 + 6*5 + 1 = 32 bars; the incoming w and h are not used.
    double x = QUIET;
    for (char bar : encodedData) {
        if (bar == '1')
            addLine(x, FULL_BAR_TOP, BAR_WIDTH, FULL_BAR_HEIGHT);
        else if (bar == '0')
            addLine(x, HALF_BAR_TOP, BAR_WIDTH, HALF_BAR_HEIGHT);
        else
            addLine(x, FULL_BAR_TOP, BAR_WIDTH, 0);
        x += BAR_PITCH;
    }
    w = x + QUIET;
    h = SYMBOL_HEIGHT;
}

// Called by validate through the virtual table, so a subclass narrows the lengths by overriding
// this alone.
bool BarcodePostnet::validateDigits(int nDigits)
{
    return nDigits == 5 || nDigits == 9 || nDigits == 11;
}

Barcode *BarcodePostnet5::create()
{
    return new BarcodePostnet5();
}

bool BarcodePostnet5::validateDigits(int nDigits)
{
    return nDigits == 5;
}

Barcode *BarcodePostnet9::create()
{
    return new BarcodePostnet9();
}

bool BarcodePostnet9::validateDigits(int nDigits)
{
    return nDigits == 9;
}

Barcode *BarcodePostnet11::create()
{
    return new BarcodePostnet11();
}

bool BarcodePostnet11::validateDigits(int nDigits)
{
    return nDigits == 11;
}

Barcode *BarcodeCepnet::create()
{
    return new BarcodeCepnet();
}

bool BarcodeCepnet::validateDigits(int nDigits)
{
    return nDigits == 8;
}

} // namespace plexbar
