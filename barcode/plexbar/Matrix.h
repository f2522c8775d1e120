/*
 * Provides a grid that owns one heap array and copies it deeply. Either both dimensions are
 * positive and the array exists, or both are 0 and the pointer is null.
 */
#pragma once

#include <algorithm>

namespace plexbar {

// A grid of cells stored row by row; row 0 is the top row.
template <typename T>
class Matrix
{
public:
    Matrix() = default;

    Matrix(int columns, int rows) { resize(columns, rows); }

    Matrix(const Matrix &other) { assign(other); }

    Matrix &operator=(const Matrix &other)
    {
        // assign frees the old cells before copying, so self-assignment would destroy the source.
        if (this != &other)
            assign(other);
        return *this;
    }

    ~Matrix() { delete[] mCells; }

    // Replaces the cells by a new grid of default values.
    void resize(int columns, int rows)
    {
        delete[] mCells;
        // Keeps the destructor from freeing the array twice if the allocation below throws.
        mCells = nullptr;
        mColumns = std::max(columns, 0);
        mRows = std::max(rows, 0);
        if (mColumns > 0 && mRows > 0)
            mCells = new T[static_cast<size_t>(mColumns) * static_cast<size_t>(mRows)]();
        else
            mColumns = mRows = 0;
    }

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    bool isEmpty() const { return mCells == nullptr; }

    // Returns the start of a row, with no bounds check.
    T *operator[](int row) { return mCells + static_cast<size_t>(row) * mColumns; }
    const T *operator[](int row) const { return mCells + static_cast<size_t>(row) * mColumns; }

    // Takes the row first, unlike the constructor and resize, which take columns first.
    T &at(int row, int column) { return (*this)[row][column]; }
    const T &at(int row, int column) const { return (*this)[row][column]; }

private:
    void assign(const Matrix &other)
    {
        resize(other.mColumns, other.mRows);
        if (mCells)
            std::copy(other.mCells, other.mCells + static_cast<size_t>(mColumns) * mRows, mCells);
    }

    int mColumns = 0;
    int mRows = 0;
    T *mCells = nullptr;
};

} // namespace plexbar
