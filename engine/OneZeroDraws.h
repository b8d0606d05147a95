#pragma once
#include "engine/Draws.h"
#include "engine/Rng.h"
#include "engine/Shapes.h"
#include <array>
#include <cstdint>

// Task 3's matrices with one zero, drawn from a copy of the generator's state: each
// entry rand() % n + 1 with its SignDraw, row by row, then a ZeroDraw, 19 draws in all.
// A matrix's draws do not wait for one another: each is a known jump of the generator
// from the matrix's start, so they are computed side by side.
namespace lin {

inline constexpr int kDrawsPerMatrix = 19;

// kDrawJump[i]: from a matrix's start to the state rand() returns draw i from.
inline constexpr auto kDrawJump = [] {
    std::array<rnd::Jump, kDrawsPerMatrix> jumps{};
    for (int i = 0; i < kDrawsPerMatrix; ++i)
        jumps[i] = rnd::JumpOf(static_cast<std::uint64_t>(i) + 1);
    return jumps;
}();

// rnd::rand's value from the state it leaves.
constexpr std::uint32_t DrawnFrom(std::uint32_t state) { return (state >> 16) & 0x7FFFu; }

// One matrix as FillWithOneZero(m, n) draws it; state moves past its draws.
template <int n>
Mat3 DrawWithOneZero(std::uint32_t& state)
{
    std::uint32_t drawn[kDrawsPerMatrix];
    for (int i = 0; i < kDrawsPerMatrix; ++i)
        drawn[i] = DrawnFrom(kDrawJump[i](state));
    Mat3 m{};
    for (int c = 0; c < 9; ++c) {
        const auto value = static_cast<std::int32_t>(drawn[2 * c] % n + 1);
        m[c / 3][c % 3] = drawn[2 * c + 1] % 2 == draws::NegateOnOne ? -value : value;
    }
    const std::uint32_t zero = drawn[kDrawsPerMatrix - 1] % 9;
    m[zero / 3][zero % 3] = 0;
    state = kDrawJump[kDrawsPerMatrix - 1](state);
    return m;
}

// DrawWithOneZero<4> until the matrix has determinant 1: the search of task 3's B,
// hundreds of matrices on average. Attempts ahead start at known jumps, so a batch of
// them is tested at once; returns the first with det 1 and leaves state just after
// it, exactly as drawing one matrix after another would.
Mat3 DrawUntilUnitDet(std::uint32_t& state);

// Consecutive matrices with one zero, drawn a batch at a time side by side, for loops
// that take matrix after matrix from the stream (task 3 of most faculties redraws A, B
// and X a few thousand times). Each is read as drawn with n = 4 or n = 5, both from the
// same draws; State() is the state after the matrices handed out so far.
class OneZeroStream {
public:
    static constexpr int kBatch = 16;

    explicit OneZeroStream(std::uint32_t state) : batchStart_(state) {}

    template <int n>
    Mat3 Next(); // n = 4 or 5

    // DrawUntilUnitDet from the current position.
    Mat3 NextUntilUnitDet();

    std::uint32_t State() const;

private:
    void Advance();

    std::uint32_t batchStart_;
    int next_ = 0;        // the batch's matrix handed out next
    bool drawn_ = false;  // the cells hold the batch at batchStart_
    std::int32_t four_[9][kBatch]{};
    std::int32_t five_[9][kBatch]{};
};

} // namespace lin
