#pragma once
#include "engine/Shapes.h"
#include <cstdint>

// The matrices with one zero of tasks 1 and 3: each entry rand() % n + 1 with its
// SignDraw, row by row, then k = rand() % 9 names the cell (k / 3, k % 3) that becomes
// 0; 19 draws in all. They are drawn from a copy of the generator's state, which the
// caller writes back when done, so that stores into int32 matrices cannot alias the
// global state. Each draw is a known jump of the generator from the matrix's start, so
// a matrix's draws, and those of many matrices, are computed side by side.
namespace lin {

// Consecutive matrices with one zero. State() is the generator's state after the
// matrices handed out so far, exactly as drawing one after another would leave it.
class OneZeroStream {
public:
    static constexpr int kBatch = 16;

    // Batch draws kBatch matrices ahead, side by side, each read with n = 4 and with
    // n = 5 from the same draws: for loops that take matrix after matrix (task 3 of most
    // faculties redraws A, B and X a few thousand times). OneAtATime suits callers that
    // take one or two and then search or stop, where a batch would be thrown away.
    enum class Ahead { OneAtATime, Batch };

    OneZeroStream(std::uint32_t state, Ahead ahead) : start_(state), ahead_(ahead) {}

    template <int n>
    Mat3 Next(); // n = 4 or 5

    // Next<4> until the matrix has determinant 1: the search of task 3's B, hundreds of
    // matrices on average, tested a batch of attempts at a time.
    Mat3 NextUntilUnitDet();

    std::uint32_t State() const;

private:
    std::uint32_t start_; // the batch's first matrix; OneAtATime: the next matrix
    Ahead ahead_;
    int next_ = 0;       // the batch's matrix handed out next
    bool drawn_ = false; // the cells hold the batch at start_
    std::int32_t cells_[2][9][kBatch]{}; // entry c of matrix j: [0][c][j] read with n = 4, [1][c][j] with n = 5
};

} // namespace lin
