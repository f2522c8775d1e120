/*
 * Encodes bytes as a square Data Matrix ECC200 symbol. The data becomes codewords, the smallest
 * fitting size is chosen, the rest is padded, and Reed-Solomon check codewords are computed per
 * block and appended. Placement then spreads the bits of all codewords over one mapping matrix
 * that has no frames. Finally encode() cuts that matrix into regions and draws a frame around
 * each. The field and generator tables are built once, on first use.
 */
#include "barcode/plexbar/BarcodeDataMatrix.h"

#include <array>

namespace plexbar {

namespace {

// Square ECC200 symbols.
struct SymbolSize
{
    // Data codewords of all blocks together: nBlocks1 * nDataBlock1 + nBlocks2 * nDataBlock2.
    int nDataTotal;
    // Full symbol size with the region frames: nYRegions * (regionRows + 2) rows, and likewise for
    // columns.
    int nRows;
    int nColumns;
    // Blocks come in up to two lengths; those of the first kind take the lower block numbers.
    int nBlocks1;
    int nBlocks2;
    int nDataBlock1;
    int nDataBlock2;
    // Check codewords per block. Must equal generatorLengths[generatorIndex].
    int nEccBlock;
    int generatorIndex;
    int nXRegions;
    int nYRegions;
    // Size of one region without its frame.
    int regionRows;
    int regionColumns;
};

// Sorted by capacity, because sizeFor() takes the first entry that fits.
const SymbolSize sizeTable[] = {
    {3, 10, 10, 1, 0, 3, 0, 5, 0, 1, 1, 8, 8},
    {5, 12, 12, 1, 0, 5, 0, 7, 1, 1, 1, 10, 10},
    {8, 14, 14, 1, 0, 8, 0, 10, 2, 1, 1, 12, 12},
    {12, 16, 16, 1, 0, 12, 0, 12, 4, 1, 1, 14, 14},
    {18, 18, 18, 1, 0, 18, 0, 14, 5, 1, 1, 16, 16},
    {22, 20, 20, 1, 0, 22, 0, 18, 6, 1, 1, 18, 18},
    {30, 22, 22, 1, 0, 30, 0, 20, 7, 1, 1, 20, 20},
    {36, 24, 24, 1, 0, 36, 0, 24, 8, 1, 1, 22, 22},
    {44, 26, 26, 1, 0, 44, 0, 28, 9, 1, 1, 24, 24},
    {62, 32, 32, 1, 0, 62, 0, 36, 10, 2, 2, 14, 14},
    {86, 36, 36, 1, 0, 86, 0, 42, 11, 2, 2, 16, 16},
    {114, 40, 40, 1, 0, 114, 0, 48, 12, 2, 2, 18, 18},
    {144, 44, 44, 1, 0, 144, 0, 56, 13, 2, 2, 20, 20},
    {174, 48, 48, 1, 0, 174, 0, 68, 15, 2, 2, 22, 22},
    {204, 52, 52, 2, 0, 102, 0, 42, 11, 2, 2, 24, 24},
    {280, 64, 64, 2, 0, 140, 0, 56, 13, 4, 4, 14, 14},
    {368, 72, 72, 4, 0, 92, 0, 36, 10, 4, 4, 16, 16},
    {456, 80, 80, 4, 0, 114, 0, 48, 12, 4, 4, 18, 18},
    {576, 88, 88, 4, 0, 144, 0, 56, 13, 4, 4, 20, 20},
    {696, 96, 96, 4, 0, 174, 0, 68, 15, 4, 4, 22, 22},
    {816, 104, 104, 6, 0, 136, 0, 56, 13, 4, 4, 24, 24},
    {1050, 120, 120, 6, 0, 175, 0, 68, 15, 6, 6, 18, 18},
    {1304, 132, 132, 8, 0, 163, 0, 62, 14, 6, 6, 20, 20},
    {1558, 144, 144, 8, 2, 156, 155, 62, 14, 6, 6, 22, 22},
};

// Must match the largest nDataTotal in sizeTable.
const int MAX_CODEWORDS = 1558;

// Number of check codewords of each generator polynomial, by generator index.
const int generatorLengths[16] = {5, 7, 10, 11, 12, 14, 18, 20, 24, 28, 36, 42, 48, 56, 62, 68};

// GF(256) with the field polynomial x^8 + x^5 + x^3 + x^2 + 1.
struct Galois
{
    // Zero has no logarithm; its entry stays 0 and must not be used, so multiply() tests for zero
    // first.
    std::array<int, 256> log{};
    std::array<int, 255> alog{};

    Galois()
    {
        int value = 1;
        for (int i = 0; i < 255; ++i) {
            alog[i] = value;
            log[value] = i;
            value <<= 1;
            // When doubling leaves the byte range, XOR with 301 (the field polynomial as bits)
            // reduces it: 128 doubles to 256, which becomes 45.
            if (value & 0x100)
                value ^= 301;
        }
    }

    int multiply(int a, int b) const
    {
        if (a == 0 || b == 0)
            return 0;
        // Multiplies by adding exponents, which repeat after 255: 2 * 128 is alog[1 + 7] = 45.
        return alog[(log[a] + log[b]) % 255];
    }
};

const Galois &gf()
{
    static const Galois field;
    return field;
}

// Generator polynomials (x - 2)(x - 2^2)...(x - 2^n), listed from the highest
// order down without the leading 1.
const std::array<std::vector<int>, 16> &generators()
{
    static const std::array<std::vector<int>, 16> table = [] {
        std::array<std::vector<int>, 16> t;
        for (int g = 0; g < 16; ++g) {
            const int n = generatorLengths[g];
            // poly[i] is the coefficient of x^i.
            std::vector<int> poly(n + 1, 0);
            poly[0] = 1;
            // Each pass multiplies poly by one more factor (x - 2^root); subtraction is XOR in
            // this field. i runs downwards so that poly[i - 1] still holds the value from before
            // the pass. After two passes the polynomial is x^2 + 6x + 8.
            for (int root = 1; root <= n; ++root) {
                const int factor = gf().alog[root % 255];
                for (int i = root; i >= 1; --i)
                    poly[i] = poly[i - 1] ^ gf().multiply(poly[i], factor);
                poly[0] = gf().multiply(poly[0], factor);
            }
            for (int k = 0; k < n; ++k)
                t[g].push_back(poly[n - 1 - k]);
        }
        return t;
    }();
    return table;
}

// Check codewords of one block: data at positions block, block + step, ...;
// checks written at the same positions of the check area.
void ecc200EccBlock(const std::vector<uint8_t> &data, int nData, int block, int step,
                    const std::vector<int> &generator, std::vector<uint8_t> &checks)
{
    const int nEcc = int(generator.size());
    // Works as a shift register doing polynomial division: each data codeword is combined with the
    // leading cell, the register moves up by one, and the generator times that feedback is added.
    // What remains after the last codeword is the check data, highest order first.
    std::vector<int> reg(nEcc, 0);
    for (int i = 0; i < nData; ++i) {
        const int feedback = data[block + i * step] ^ reg[0];
        for (int k = 0; k < nEcc - 1; ++k)
            reg[k] = reg[k + 1] ^ (feedback ? gf().multiply(feedback, generator[k]) : 0);
        reg[nEcc - 1] = feedback ? gf().multiply(feedback, generator[nEcc - 1]) : 0;
    }
    for (int k = 0; k < nEcc; ++k)
        checks[block + k * step] = uint8_t(reg[k]);
}

// Bit placement in the mapping matrix.
class Placement
{
public:
    // Keeps a reference to the codewords, so the vector must outlive this object and be complete
    // before run().
    Placement(int rows, int columns, const std::vector<uint8_t> &codewords)
        : mRows(rows), mColumns(columns), mCodewords(codewords),
          mUsed(size_t(rows) * columns, false), mDark(size_t(rows) * columns, false)
    {
    }

    void run()
    {
        // chr numbers the codewords in the order they are placed. The start position, the steps
        // and the corner conditions together define the standard layout, so none of them can
        // change alone.
        int chr = 0;
        int row = 4;
        int col = 0;
        do {
            // The corner shapes replace the normal shape where it would be torn apart at the
            // edges. The second and third tests exclude each other: a column count with remainder
            // 4 modulo 8 is divisible by 4.
            if (row == mRows && col == 0)
                corner(0, chr++);
            if (row == mRows - 2 && col == 0 && mColumns % 4)
                corner(1, chr++);
            if (row == mRows - 2 && col == 0 && mColumns % 8 == 4)
                corner(2, chr++);
            if (row == mRows + 4 && col == 2 && mColumns % 8 == 0)
                corner(3, chr++);
            // Sweeps diagonally up and to the right, then the loop below comes back down and to
            // the left. Positions already covered by a corner or a wrapped shape are skipped and
            // use up no codeword.
            do {
                if (row < mRows && col >= 0 && !used(row, col))
                    utah(row, col, chr++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < mColumns);
            row += 1;
            col += 3;
            do {
                if (row >= 0 && col < mColumns && !used(row, col))
                    utah(row, col, chr++);
                row += 2;
                col -= 2;
            } while (row < mRows && col >= 0);
            row += 3;
            col += 1;
        } while (row < mRows || col < mColumns);

        // Some sizes leave a 2 x 2 patch at the bottom right: 10 x 10 modules hold 12 codewords,
        // or 96 bits, leaving 4. Two diagonal modules are set dark and the other two stay light.
        if (!used(mRows - 1, mColumns - 1)) {
            set(mRows - 1, mColumns - 1, true);
            set(mRows - 2, mColumns - 2, true);
        }
    }

    bool dark(int row, int col) const { return mDark[size_t(row) * mColumns + col]; }

private:
    bool used(int row, int col) const { return mUsed[size_t(row) * mColumns + col]; }

    void set(int row, int col, bool value)
    {
        mUsed[size_t(row) * mColumns + col] = true;
        mDark[size_t(row) * mColumns + col] = value;
    }

    // Places bit (1 = most significant ... 8) of codeword chr, wrapping at the edges.
    void module(int row, int col, int chr, int bit)
    {
        // A module above the top edge re-enters at the bottom with a column shift that depends on
        // the height: none for 8 rows, -2 for 10. The left edge works the same way with rows and
        // columns swapped.
        if (row < 0) {
            row += mRows;
            col += 4 - ((mRows + 4) % 8);
        }
        if (col < 0) {
            col += mColumns;
            row += 4 - ((mColumns + 4) % 8);
        }
        if (row < 0 || row >= mRows || col < 0 || col >= mColumns)
            return;
        // Codeword numbers past the end place light modules.
        const int value = chr < int(mCodewords.size()) ? mCodewords[chr] : 0;
        set(row, col, (value >> (8 - bit)) & 1);
    }

    // The normal 8-module shape, in rows of 2, 3 and 3. The given position is its bottom-right
    // module and takes the least significant bit.
    void utah(int row, int col, int chr)
    {
        module(row - 2, col - 2, chr, 1);
        module(row - 2, col - 1, chr, 2);
        module(row - 1, col - 2, chr, 3);
        module(row - 1, col - 1, chr, 4);
        module(row - 1, col, chr, 5);
        module(row, col - 2, chr, 6);
        module(row, col - 1, chr, 7);
        module(row, col, chr, 8);
    }

    // Places codeword chr in one of the four corner shapes; negative
    // coordinates count from the bottom or right edge.
    void corner(int shape, int chr)
    {
        static const int cells[4][8][2] = {
            {{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}},
            {{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}},
            {{-3, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}},
            {{-1, 0}, {-1, -1}, {0, -3}, {0, -2}, {0, -1}, {1, -3}, {1, -2}, {1, -1}},
        };
        for (int bit = 0; bit < 8; ++bit) {
            const int row = cells[shape][bit][0];
            const int col = cells[shape][bit][1];
            module(row < 0 ? mRows + row : row, col < 0 ? mColumns + col : col, chr, bit + 1);
        }
    }

    int mRows;
    int mColumns;
    const std::vector<uint8_t> &mCodewords;
    std::vector<bool> mUsed;
    std::vector<bool> mDark;
};

bool isDigit(uint8_t c)
{
    return c >= '0' && c <= '9';
}

// ASCII encodation.
std::vector<uint8_t> asciiCodewords(const std::string &data)
{
    std::vector<uint8_t> codewords;
    codewords.reserve(data.size() + 1);
    for (size_t i = 0; i < data.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(data[i]);
        // Bytes from 128 up take two codewords, a shift (235) and then the byte less 128, plus 1:
        // 233 gives 235, 106.
        if (c >= 128) {
            codewords.push_back(235);
            codewords.push_back(uint8_t(c - 127));
        } else if (isDigit(c) && i + 1 < data.size()
                   && isDigit(static_cast<uint8_t>(data[i + 1]))) {
            // Two digits share one codeword: "12" gives 130 + 12 = 142. The extra increment skips
            // the second digit.
            codewords.push_back(uint8_t(130 + 10 * (c - '0') + (data[i + 1] - '0')));
            ++i;
        } else {
            codewords.push_back(uint8_t(c + 1));
        }
        // Such data fits no symbol, so the rest need not be encoded. Being over the limit is what
        // makes sizeFor() return null.
        if (codewords.size() > size_t(MAX_CODEWORDS))
            break;
    }
    return codewords;
}

// Returns the smallest symbol that holds the codewords, or null when even the largest is too
// small.
const SymbolSize *sizeFor(size_t nCodewords)
{
    for (const SymbolSize &size : sizeTable) {
        if (size_t(size.nDataTotal) >= nCodewords)
            return &size;
    }
    return nullptr;
}

// Pads the codewords up to the capacity of the symbol.
void pad(std::vector<uint8_t> &codewords, int capacity)
{
    // The first pad codeword is a plain 129, which ends the data. Later ones vary with their
    // 1-based position k, which avoids a repeating pattern: at k = 3, 447 % 253 + 130 = 324, less
    // 254 gives 70.
    if (int(codewords.size()) < capacity)
        codewords.push_back(129);
    while (int(codewords.size()) < capacity) {
        const int k = int(codewords.size()) + 1;
        int value = ((149 * k) % 253) + 130;
        if (value > 254)
            value -= 254;
        codewords.push_back(uint8_t(value));
    }
}

} // namespace

Barcode *BarcodeDataMatrix::create()
{
    return new BarcodeDataMatrix();
}

// Returns the padded data codewords without check codewords, by the same steps as encode(); the
// result is empty when the data is too long.
std::vector<uint8_t> BarcodeDataMatrix::dataCodewords(const std::string &data)
{
    std::vector<uint8_t> codewords = asciiCodewords(data);
    const SymbolSize *size = sizeFor(codewords.size());
    if (!size)
        return {};
    pad(codewords, size->nDataTotal);
    return codewords;
}

bool BarcodeDataMatrix::validate(const std::string &)
{
    // Every byte value can be encoded. Length is checked in encode(), whose false result makes
    // build() mark the data invalid.
    return true;
}

bool BarcodeDataMatrix::encode(const std::string &cookedData, Matrix<bool> &matrix)
{
    std::vector<uint8_t> codewords = asciiCodewords(cookedData);
    const SymbolSize *size = sizeFor(codewords.size());
    if (!size)
        return false;
    pad(codewords, size->nDataTotal);

    const int nBlocks = size->nBlocks1 + size->nBlocks2;
    const std::vector<int> &generator = generators()[size->generatorIndex];
    std::vector<uint8_t> checks(size_t(nBlocks) * size->nEccBlock, 0);
    for (int block = 0; block < nBlocks; ++block) {
        const int nData = block < size->nBlocks1 ? size->nDataBlock1 : size->nDataBlock2;
        // Blocks are interleaved, with nBlocks as the step. In the largest symbol blocks 0 to 7
        // have 156 data codewords and blocks 8 and 9 have 155, so block 7 ends at 7 + 155 * 10 =
        // 1557, the last data codeword.
        ecc200EccBlock(codewords, nData, block, nBlocks, generator, checks);
    }
    codewords.insert(codewords.end(), checks.begin(), checks.end());

    // The mapping matrix joins the regions without their frames: the 32 x 32 symbol has 2 x 2
    // regions of 14 x 14, so its bits are placed in 28 x 28 modules.
    const int mappingRows = size->nYRegions * size->regionRows;
    const int mappingColumns = size->nXRegions * size->regionColumns;
    Placement placement(mappingRows, mappingColumns, codewords);
    placement.run();

    // Columns come first here, while indexing takes the row first.
    matrix.resize(size->nColumns, size->nRows);
    const int frameRows = size->regionRows + 2;
    const int frameColumns = size->regionColumns + 2;
    for (int ry = 0; ry < size->nYRegions; ++ry) {
        for (int rx = 0; rx < size->nXRegions; ++rx) {
            const int top = ry * frameRows;
            const int left = rx * frameColumns;
            // The top edge alternates from dark and the bottom edge is solid; the next loop makes
            // the left edge solid and the right edge alternate from light. Frame sizes are even,
            // so both loops agree on the corners they share.
            for (int c = 0; c < frameColumns; ++c) {
                matrix[top][left + c] = c % 2 == 0;
                matrix[top + frameRows - 1][left + c] = true;
            }
            for (int r = 0; r < frameRows; ++r) {
                matrix[top + r][left] = true;
                matrix[top + r][left + frameColumns - 1] = r % 2 == 1;
            }
            for (int r = 0; r < size->regionRows; ++r) {
                for (int c = 0; c < size->regionColumns; ++c) {
                    // The 1 added to row and column steps over the frame; the mapping position
                    // counts data modules only.
                    matrix[top + 1 + r][left + 1 + c] = placement.dark(
                        ry * size->regionRows + r, rx * size->regionColumns + c);
                }
            }
        }
    }
    return true;
}

} // namespace plexbar
