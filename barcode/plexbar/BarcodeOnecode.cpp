/*
 * Turns a string of 20, 25, 29 or 31 digits into 65 bar letters and those letters into drawn bars.
 * encode packs the digits into one 13-byte integer, derives an 11-bit check value from it, splits
 * the integer by repeated division into ten codewords, maps each codeword to a 13-bit character
 * and picks two character bits for each bar. vectorize draws the letters at a fixed size. The
 * check value has to be taken before the divisions, because they consume the number in place.
 */
#include "barcode/plexbar/BarcodeOnecode.h"

#include <array>
#include <cstdint>

namespace plexbar {

namespace {

const int N_CHARACTERS = 1365;
const int N_BARS = 65;

// For each bar from the left: character index (A = 0 ... J = 9) and bit number
// of its descender, then of its ascender.
struct BarSource
{
    int descChar;
    int descBit;
    int ascChar;
    int ascBit;
};

// 65 bars with two bits each use 130 bits, which is ten characters of 13 bits. The leftmost bar,
// for example, gets its descender from bit 2 of character 7 and its ascender from bit 3 of
// character 4.
const BarSource barMap[N_BARS] = {
    {7, 2, 4, 3}, {1, 10, 0, 0}, {9, 12, 2, 8}, {5, 5, 6, 11},
    {8, 9, 3, 1}, {0, 1, 5, 12}, {2, 5, 1, 8}, {4, 4, 9, 11},
    {6, 3, 8, 10}, {3, 9, 7, 6}, {5, 11, 1, 4}, {8, 5, 2, 12},
    {9, 10, 0, 2}, {7, 1, 6, 7}, {3, 6, 4, 9}, {0, 3, 8, 6},
    {6, 4, 2, 7}, {1, 1, 9, 9}, {7, 10, 5, 2}, {4, 0, 3, 8},
    {6, 2, 0, 4}, {8, 11, 1, 0}, {9, 8, 3, 12}, {2, 6, 7, 7},
    {5, 1, 4, 10}, {1, 12, 6, 9}, {7, 3, 8, 0}, {5, 8, 9, 7},
    {4, 6, 2, 10}, {3, 4, 0, 5}, {8, 4, 5, 7}, {7, 11, 1, 9},
    {6, 0, 9, 6}, {0, 6, 4, 8}, {2, 1, 3, 2}, {5, 9, 8, 12},
    {4, 11, 6, 1}, {9, 5, 7, 4}, {3, 3, 1, 2}, {0, 7, 2, 0},
    {1, 3, 4, 1}, {6, 10, 3, 5}, {8, 7, 9, 4}, {2, 11, 5, 6},
    {0, 8, 7, 12}, {4, 2, 8, 1}, {5, 10, 3, 0}, {9, 3, 0, 9},
    {6, 5, 2, 4}, {7, 8, 1, 7}, {5, 0, 4, 5}, {2, 3, 0, 10},
    {6, 12, 9, 2}, {3, 11, 1, 6}, {8, 8, 7, 9}, {5, 4, 0, 11},
    {1, 5, 2, 2}, {9, 1, 4, 12}, {8, 3, 6, 6}, {7, 0, 3, 7},
    {4, 7, 7, 5}, {0, 12, 1, 11}, {2, 9, 9, 0}, {6, 8, 5, 3},
    {3, 10, 8, 2},
};

// Bar letters by (ascender << 1 | descender).
const char tdafTable[4] = {'T', 'D', 'A', 'F'};

const double BAR_WIDTH = 1.44;
const double BAR_PITCH = 3.2976;
const double QUIET = 9;
const double SYMBOL_HEIGHT = 14.472;
// Full bars and descenders both end at 12.456, ascenders and trackers at 8.964, so a change to one
// top or height needs a matching change to its partner.
const double FULL_TOP = 2.016;
const double FULL_HEIGHT = 10.44;
const double ASCENDER_TOP = 2.016;
const double ASCENDER_HEIGHT = 6.948;
const double DESCENDER_TOP = 5.508;
const double DESCENDER_HEIGHT = 6.948;
const double TRACKER_TOP = 5.508;
const double TRACKER_HEIGHT = 3.456;

int reverse13(int value)
{
    int reversed = 0;
    for (int i = 0; i < 13; ++i) {
        reversed = (reversed << 1) | (value & 1);
        value >>= 1;
    }
    return reversed;
}

int bitCount(int value)
{
    int n = 0;
    // Each pass clears the lowest set bit: 12 becomes 8, then 0, which counts 2.
    for (; value; value &= value - 1)
        ++n;
    return n;
}

// The 1287 five-of-thirteen characters followed by the 78 two-of-thirteen ones.
// Each table holds a value and its bit reversal side by side from the front;
// symmetric values fill it from the back.
const std::array<uint16_t, N_CHARACTERS> &characterTable()
{
    // Built once, on the first call, and shared by later ones.
    static const std::array<uint16_t, N_CHARACTERS> table = [] {
        std::array<uint16_t, N_CHARACTERS> t{};
        auto fill = [&t](int bits, int start, int size) {
            int front = start;
            int back = start + size - 1;
            for (int value = 0; value < 8192; ++value) {
                if (bitCount(value) != bits)
                    continue;
                const int reversed = reverse13(value);
                // The pair was already stored when its smaller member came up. The first pair is
                // 31 and its mirror 7936, at indexes 0 and 1.
                if (reversed < value)
                    continue;
                if (reversed == value) {
                    t[back--] = uint16_t(value);
                } else {
                    t[front++] = uint16_t(value);
                    t[front++] = uint16_t(reversed);
                }
            }
        };
        fill(5, 0, 1287);
        fill(2, 1287, 78);
        return t;
    }();
    return table;
}

// An unsigned number of 13 bytes, most significant byte first.
using BigNumber = std::array<uint8_t, 13>;

// Works from the last byte to the first; the addend enters as the initial carry, so it may be far
// larger than a byte. A carry out of the first byte is dropped.
void multiplyAdd(BigNumber &number, unsigned multiplier, unsigned addend)
{
    unsigned carry = addend;
    for (int i = int(number.size()) - 1; i >= 0; --i) {
        const unsigned value = number[i] * multiplier + carry;
        number[i] = uint8_t(value & 0xFF);
        carry = value >> 8;
    }
}

// Long division in place: the number becomes the quotient and the remainder is returned. The
// running remainder stays below the divisor, so each quotient digit fits in a byte.
unsigned divide(BigNumber &number, unsigned divisor)
{
    unsigned remainder = 0;
    for (uint8_t &byte : number) {
        const unsigned value = (remainder << 8) | byte;
        byte = uint8_t(value / divisor);
        remainder = value % divisor;
    }
    return remainder;
}

// 11-bit frame check sequence over the low 102 bits of the number.
unsigned crc11(const BigNumber &number)
{
    const unsigned generator = 0x0F35;
    unsigned fcs = 0x07FF;
    // The top two of the 104 bits are left out: the shift by 5 puts bit 5 of the first byte under
    // the 0x400 test, and six rounds use up that byte. Later bytes need a shift of 3 and eight
    // rounds.
    unsigned data = unsigned(number[0]) << 5;
    for (int bit = 2; bit < 8; ++bit) {
        fcs = ((fcs ^ data) & 0x400) ? (fcs << 1) ^ generator : fcs << 1;
        fcs &= 0x7FF;
        data <<= 1;
    }
    for (size_t i = 1; i < number.size(); ++i) {
        data = unsigned(number[i]) << 3;
        for (int bit = 0; bit < 8; ++bit) {
            fcs = ((fcs ^ data) & 0x400) ? (fcs << 1) ^ generator : fcs << 1;
            fcs &= 0x7FF;
            data <<= 1;
        }
    }
    return fcs;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Barcode *BarcodeOnecode::create()
{
    return new BarcodeOnecode();
}

bool BarcodeOnecode::validate(const std::string &rawData)
{
    const size_t n = rawData.size();
    if (n != 20 && n != 25 && n != 29 && n != 31)
        return false;
    for (char c : rawData) {
        if (!isDigit(c))
            return false;
    }
    // The second digit is packed in base 5, so a larger one would collide: leading digits 0,5
    // would give 0*5+5 = 5, the same as 1,0.
    return rawData[1] >= '0' && rawData[1] <= '4';
}

std::string BarcodeOnecode::encode(const std::string &cookedData)
{
    if (cookedData.size() < 20)
        return std::string();
    const std::string tracking = cookedData.substr(0, 20);
    const std::string routing = cookedData.substr(20);

    BigNumber number{};
    for (char c : routing)
        multiplyAdd(number, 10, unsigned(c - '0'));
    // The offsets add up so that routing codes of different lengths never share a value: none
    // gives 0, "00000" gives 1, nine zeros give 100001 and eleven zeros 1000100001, each one past
    // the largest value of the shorter length.
    if (routing.size() >= 5)
        multiplyAdd(number, 1, 1);
    if (routing.size() >= 9)
        multiplyAdd(number, 1, 100000);
    if (routing.size() >= 11)
        multiplyAdd(number, 1, 1000000000);

    multiplyAdd(number, 10, unsigned(tracking[0] - '0'));
    multiplyAdd(number, 5, unsigned(tracking[1] - '0'));
    for (size_t i = 2; i < tracking.size(); ++i)
        multiplyAdd(number, 10, unsigned(tracking[i] - '0'));

    const unsigned fcs = crc11(number);

    unsigned codewords[10];
    // The last codeword is split off first with its own divisor, the others from right to left.
    // For validated input the quotient left over is at most 658, so it fits in the two lowest
    // bytes.
    codewords[9] = divide(number, 636);
    for (int i = 8; i >= 1; --i)
        codewords[i] = divide(number, 1365);
    codewords[0] = (unsigned(number[11]) << 8) | number[12];
    // Doubling keeps this codeword even and at most 1270.
    codewords[9] *= 2;
    // Bit 10 of the check value is carried by codeword 0: adding 659 moves it from 0..658 to
    // 659..1317, still inside the table.
    if (fcs & 0x400)
        codewords[0] += 659;

    unsigned characters[10];
    for (int i = 0; i < 10; ++i) {
        const unsigned index = codewords[i] < unsigned(N_CHARACTERS) ? codewords[i] : 0;
        characters[i] = characterTable()[index];
        // The other ten check bits each invert one character within its 13 bits.
        if (fcs & (1u << i))
            characters[i] = ~characters[i] & 0x1FFF;
    }

    std::string bars;
    for (const BarSource &source : barMap) {
        const bool descender = characters[source.descChar] & (1u << source.descBit);
        const bool ascender = characters[source.ascChar] & (1u << source.ascBit);
        bars += tdafTable[(ascender ? 2 : 0) | (descender ? 1 : 0)];
    }
    return bars;
}

void BarcodeOnecode::vectorize(const std::string &encodedData, const std::string &,
                               const std::string &, double &w, double &h)
{
    // The incoming w and h are ignored and overwritten; 65 bars give a width of 232.344.
    double x = QUIET;
    for (char bar : encodedData) {
        switch (bar) {
        case 'F':
            addLine(x, FULL_TOP, BAR_WIDTH, FULL_HEIGHT);
            break;
        case 'A':
            addLine(x, ASCENDER_TOP, BAR_WIDTH, ASCENDER_HEIGHT);
            break;
        case 'D':
            addLine(x, DESCENDER_TOP, BAR_WIDTH, DESCENDER_HEIGHT);
            break;
        case 'T':
            addLine(x, TRACKER_TOP, BAR_WIDTH, TRACKER_HEIGHT);
            break;
        default:
            addLine(x, FULL_TOP, BAR_WIDTH, 0);
            break;
        }
        x += BAR_PITCH;
    }
    w = x + QUIET;
    h = SYMBOL_HEIGHT;
}

} // namespace plexbar
