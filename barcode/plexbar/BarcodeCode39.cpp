/*
 * Encodes Code 39 and its full-ASCII variant. encode() turns characters into a string of letters,
 * one per bar, space or gap, and vectorize() walks that string, drawing bars and moving x along.
 * The extended class changes only the ends of the chain: preprocess() maps each byte to plain Code
 * 39 characters, which the inherited encode() and vectorize() then handle. Both steps must agree
 * on the number of characters and gaps, since the width is computed from the character count and
 * not from the pattern.
 */
#include "barcode/plexbar/BarcodeCode39.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace plexbar {

namespace {

// The position of a character is its value in the check sum and its index in wideElements, so the
// order must not change.
const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
const int ALPHABET_SIZE = 43;

// Wide elements of each character (1 = wide), bar and space alternating from a bar.
const char *const wideElements[ALPHABET_SIZE] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", // 0-4
    "100110000", "001110000", "000100101", "100100100", "001100100", // 5-9
    "100001001", "001001001", "101001000", "000011001", "100011000", // A-E
    "001011000", "000001101", "100001100", "001001100", "000011100", // F-J
    "100000011", "001000011", "101000010", "000010011", "100010010", // K-O
    "001010010", "000000111", "100000110", "001000110", "000010110", // P-T
    "110000001", "011000001", "111000000", "010010001", "110010000", // U-Y
    "011010000", "010000101", "110000100", "011000100", "010101000", // Z - . space $
    "010100010", "010001010", "000101010",                           // / + %
};

// The start and stop pattern, shown as "*" in the text. It is not in the alphabet, so data
// containing "*" fails validation.
const char frameSymbol[] = "NwNnWnWnN";

// Patterns as letters: N/W narrow/wide bar, n/w narrow/wide space.
const std::array<std::string, ALPHABET_SIZE> &symbols()
{
    // Built once, on first use. Even positions are bars and odd ones spaces: "000110100" for 0
    // becomes "NnNwWnWnN".
    static const std::array<std::string, ALPHABET_SIZE> table = [] {
        std::array<std::string, ALPHABET_SIZE> t;
        for (int i = 0; i < ALPHABET_SIZE; ++i) {
            for (int e = 0; e < 9; ++e) {
                const bool wide = wideElements[i][e] == '1';
                const bool bar = e % 2 == 0;
                t[i] += bar ? (wide ? 'W' : 'N') : (wide ? 'w' : 'n');
            }
        }
        return t;
    }();
    return table;
}

// Full-ASCII table: the Code 39 characters for each 7-bit code.
const char *const asciiMap[128] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

const double MIN_X = 0.54;        // narrow element
const double N = 2.5;             // wide-to-narrow ratio
const double MIN_I = MIN_X;       // gap between characters
const double MIN_HEIGHT = 14.1732;
const double MIN_QUIET = 10 * MIN_X;
const double TEXT_AREA_HEIGHT = 12;
const double TEXT_SIZE = 8;
const double CHAR_UNITS = 13.5;   // 3 wide + 6 narrow elements

char toUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

int valueOf(char c)
{
    const char upper = toUpperAscii(c);
    // strchr() also finds the terminating zero, which would give the value 43, past the end of the
    // tables.
    if (upper == '\0')
        return -1;
    const char *pos = std::strchr(alphabet, upper);
    return pos ? int(pos - alphabet) : -1;
}

} // namespace

Barcode *BarcodeCode39::create()
{
    return new BarcodeCode39();
}

bool BarcodeCode39::validate(const std::string &rawData)
{
    // valueOf() folds case, so lower-case letters are accepted and encoded as capitals.
    return std::all_of(rawData.begin(), rawData.end(), [](char c) { return valueOf(c) >= 0; });
}

std::string BarcodeCode39::encode(const std::string &cookedData)
{
    std::string code = frameSymbol;
    code += 'i';
    int sum = 0;
    for (char c : cookedData) {
        const int value = valueOf(c);
        // Validated data has no such character. A skipped one would still be counted by
        // vectorize(), making the width too large.
        if (value < 0)
            continue;
        code += symbols()[value];
        code += 'i';
        sum += value;
    }
    // The check character is the sum of the values modulo 43: "AB" gives 10 + 11 = 21, which is
    // "L".
    if (checksum()) {
        code += symbols()[sum % ALPHABET_SIZE];
        code += 'i';
    }
    // The stop pattern has no gap after it, so n characters have n + 1 gaps, or n + 2 with the
    // check character.
    code += frameSymbol;
    return code;
}

std::string BarcodeCode39::prepareText(const std::string &rawData)
{
    std::string text = rawData;
    std::transform(text.begin(), text.end(), text.begin(), toUpperAscii);
    return text;
}

void BarcodeCode39::vectorize(const std::string &encodedData, const std::string &displayText,
                              const std::string &cookedData, double &w, double &h)
{
    // Counts the preprocessed characters, so a byte that the extended mode maps to a pair counts
    // twice.
    const double n = double(cookedData.size());
    double dataWidth;
    // The extra 2 are the start and stop patterns, the third is the check character. Ten
    // characters without a check take 12 * 13.5 * 0.54 + 11 * 0.54 = 93.42 points.
    if (checksum())
        dataWidth = (n + 3) * CHAR_UNITS * MIN_X + (n + 2) * MIN_I;
    else
        dataWidth = (n + 2) * CHAR_UNITS * MIN_X + (n + 1) * MIN_I;

    double scale = 1;
    if (w != 0) {
        scale = w / (dataWidth + (quietZone() ? 2 * MIN_QUIET : 0));
        // Symbols are enlarged but not shrunk: a wanted width that is too small gives the minimum
        // width instead.
        if (scale < 1)
            scale = 1;
    }

    const double textHeight = TEXT_AREA_HEIGHT * scale;
    double barHeight = showText() ? h - textHeight : h;
    const double quiet = quietZone() ? std::max(MIN_QUIET * scale, MIN_QUIET) : 0;
    const double scaledDataWidth = dataWidth * scale;
    // Bars are at least 15% of the data width high, and at least MIN_HEIGHT. This also covers a
    // wanted height of 0, where taking off the text area makes barHeight negative.
    const double minBarHeight = std::max(0.15 * scaledDataWidth, MIN_HEIGHT);
    if (barHeight < minBarHeight)
        barHeight = minBarHeight;

    double x = quiet;
    for (char letter : encodedData) {
        switch (letter) {
        case 'N':
            addLine(x, 0, MIN_X * scale, barHeight);
            x += MIN_X * scale;
            break;
        case 'W':
            addLine(x, 0, N * MIN_X * scale, barHeight);
            x += N * MIN_X * scale;
            break;
        case 'n':
        // The gap advances by MIN_X while dataWidth uses MIN_I; the two must stay equal, or the
        // bars no longer fill the computed width.
        case 'i':
            x += MIN_X * scale;
            break;
        case 'w':
            x += N * MIN_X * scale;
            break;
        default:
            break;
        }
    }

    if (showText()) {
        const double size = TEXT_SIZE * scale;
        // Centred on the bars without the quiet zones. At scale 1, y is barHeight + (0.7 * 8 + 12)
        // / 2 = barHeight + 8.8.
        addText(quiet + scaledDataWidth / 2, barHeight + (0.7 * size + textHeight) / 2, size,
                "*" + displayText + "*", HAlignCenter);
    }

    // Reports the size really used, which can exceed the wanted one; build() stores it.
    w = 2 * quiet + scaledDataWidth;
    h = barHeight + (showText() ? textHeight : 0);
}

Barcode *BarcodeCode39Ext::create()
{
    return new BarcodeCode39Ext();
}

bool BarcodeCode39Ext::validate(const std::string &rawData)
{
    // The cast matters where char is signed: bytes from 128 up would be negative there and pass
    // the test.
    return std::all_of(rawData.begin(), rawData.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 128; });
}

std::string BarcodeCode39Ext::preprocess(const std::string &rawData)
{
    // Case survives as pairs: "Ab" becomes "A+B", three characters, and the check sum covers all
    // three.
    std::string mapped;
    for (char c : rawData) {
        const unsigned char code = static_cast<unsigned char>(c);
        if (code < 128)
            mapped += asciiMap[code];
    }
    return mapped;
}

std::string BarcodeCode39Ext::prepareText(const std::string &rawData)
{
    // Overrides the capitals of the base class, because here the symbol does encode the case.
    return rawData;
}

} // namespace plexbar
