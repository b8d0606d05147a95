#include "engine/OneZeroDraws.h"
#include "engine/Draws.h"
#include "engine/Rng.h"
#include <algorithm>
#include <array>

// The batch code is plain C++; with GCC on x86-64 it is also compiled for the wider
// vector units of newer processors and the loader picks the copy the machine runs.
// Other compilers and machines get the one portable copy.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12 && defined(__has_attribute)
#if __has_attribute(target_clones)
#define COURSE_WIDE_VECTOR_COPIES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#define COURSE_INLINE_IN_EVERY_COPY inline __attribute__((always_inline))
#endif
#endif
#ifndef COURSE_WIDE_VECTOR_COPIES
#define COURSE_WIDE_VECTOR_COPIES
#define COURSE_INLINE_IN_EVERY_COPY inline
#endif

namespace lin {
namespace {

constexpr int kDrawsPerMatrix = 19;
constexpr int kZeroDraw = kDrawsPerMatrix - 1;

// kDrawJump[i]: from a matrix's start to the state rand() returns draw i from.
constexpr auto kDrawJump = [] {
    std::array<rnd::Jump, kDrawsPerMatrix> jumps{};
    for (int i = 0; i < kDrawsPerMatrix; ++i)
        jumps[i] = rnd::JumpOf(static_cast<std::uint64_t>(i) + 1);
    return jumps;
}();

// Attempts tested per batch of the det 1 search. Each lane is independent of the
// others and the loops over lanes have a fixed length, so the compiler turns them into
// vector code; a batch that holds the first hit wastes the lanes after it, which costs
// little since a hit takes a few hundred attempts on average.
constexpr int kLanes = 16;
static_assert(OneZeroStream::kBatch <= kLanes);

// kAttemptStart[j]: from a batch's start to the start of its matrix j (j = kLanes: the next batch).
constexpr auto kAttemptStart = [] {
    std::array<rnd::Jump, kLanes + 1> jumps{};
    for (int j = 0; j <= kLanes; ++j)
        jumps[j] = rnd::JumpOf(static_cast<std::uint64_t>(j) * kDrawsPerMatrix);
    return jumps;
}();

// rnd::rand's value from the state it leaves.
constexpr std::uint32_t DrawnFrom(std::uint32_t state) { return (state >> 16) & 0x7FFFu; }

// The one place a matrix with one zero is made from the generator's values. Lane j's
// draws start at start[j]; cell[k][c][j] is its entry c, row by row, with the k-th n
// as the range of its values, so one set of draws serves every n the caller asks for.
// Lanes side by side and a zero chosen without a branch keep the loops vector code.
template <int... n, int lanes>
COURSE_INLINE_IN_EVERY_COPY void MatricesWithOneZero(const std::uint32_t (&start)[lanes],
                                                     std::int32_t (&cell)[sizeof...(n)][9][lanes])
{
    std::int32_t zero[lanes];
    for (int j = 0; j < lanes; ++j)
        zero[j] = static_cast<std::int32_t>(DrawnFrom(kDrawJump[kZeroDraw](start[j])) % 9);
    for (int c = 0; c < 9; ++c) {
        const rnd::Jump valueDraw = kDrawJump[2 * c];
        const rnd::Jump signDraw = kDrawJump[2 * c + 1];
        for (int j = 0; j < lanes; ++j) {
            const std::uint32_t drawn = DrawnFrom(valueDraw(start[j]));
            const std::int32_t sign = DrawnFrom(signDraw(start[j])) % 2 == draws::NegateOnOne ? -1 : 1;
            const std::int32_t kept = zero[j] == c ? 0 : sign;
            int k = 0;
            ((cell[k++][c][j] = kept * static_cast<std::int32_t>(drawn % n + 1)), ...);
        }
    }
}

template <int lanes>
Mat3 LaneMatrix(const std::int32_t (&cell)[9][lanes], int j)
{
    Mat3 m{};
    for (int c = 0; c < 9; ++c)
        m[c / 3][c % 3] = cell[c][j];
    return m;
}

// Both readings of a batch: cells[0] with n = 4, cells[1] with n = 5.
COURSE_WIDE_VECTOR_COPIES void DrawBatch(std::uint32_t state, std::int32_t (&cells)[2][9][OneZeroStream::kBatch])
{
    constexpr int kWidth = OneZeroStream::kBatch;
    std::uint32_t start[kWidth];
    for (int j = 0; j < kWidth; ++j)
        start[j] = kAttemptStart[j](state);
    // A local array, which the compiler knows overlaps nothing, keeps the loops vector code.
    std::int32_t drawn[2][9][kWidth];
    MatricesWithOneZero<4, 5>(start, drawn);
    std::copy(&drawn[0][0][0], &drawn[0][0][0] + 2 * 9 * kWidth, &cells[0][0][0]);
}

COURSE_WIDE_VECTOR_COPIES Mat3 DrawUntilUnitDet(std::uint32_t& state)
{
    std::uint32_t start[kLanes];
    std::int32_t four[1][9][kLanes];
    std::int32_t hit[kLanes];
    for (;;) {
        for (int j = 0; j < kLanes; ++j)
            start[j] = kAttemptStart[j](state);
        MatricesWithOneZero<4>(start, four);
        const auto& cell = four[0];
        for (int j = 0; j < kLanes; ++j) {
            const auto m = [&cell, j](int r, int col) { return cell[3 * r + col][j]; };
            const std::int32_t det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                                     m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                                     m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
            hit[j] = det == 1 ? 1 : 0;
        }
        for (int j = 0; j < kLanes; ++j) {
            if (hit[j] != 0) {
                state = kAttemptStart[j + 1](state);
                return LaneMatrix(cell, j);
            }
        }
        state = kAttemptStart[kLanes](state);
    }
}

} // namespace

template <int n>
Mat3 OneZeroStream::Next()
{
    static_assert(n == 4 || n == 5);
    if (ahead_ == Ahead::OneAtATime) {
        const std::uint32_t start[1] = {start_};
        std::int32_t cell[1][9][1];
        MatricesWithOneZero<n>(start, cell);
        start_ = kAttemptStart[1](start_);
        return LaneMatrix(cell[0], 0);
    }
    if (next_ == kBatch) {
        start_ = kAttemptStart[kBatch](start_);
        next_ = 0;
        drawn_ = false;
    }
    if (!drawn_) {
        DrawBatch(start_, cells_);
        drawn_ = true;
    }
    return LaneMatrix(cells_[n - 4], next_++); // DrawBatch's order: n = 4, then 5
}
template Mat3 OneZeroStream::Next<4>();
template Mat3 OneZeroStream::Next<5>();

Mat3 OneZeroStream::NextUntilUnitDet()
{
    std::uint32_t state = State();
    const Mat3 m = DrawUntilUnitDet(state);
    start_ = state;
    next_ = 0;
    drawn_ = false;
    return m;
}

std::uint32_t OneZeroStream::State() const { return kAttemptStart[next_](start_); }

} // namespace lin
