#include "engine/OneZeroDraws.h"
#include <algorithm>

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

// Attempts tested per batch. Each lane is independent of the others and the loops
// over lanes have a fixed length, so the compiler turns them into vector code; a
// batch that holds the first hit wastes the lanes after it, which costs little since
// a hit takes a few hundred attempts on average.
constexpr int kLanes = 16;
constexpr int kZeroDraw = kDrawsPerMatrix - 1;

// kAttemptStart[j]: from a batch's start to the start of its attempt j (j = kLanes: the next batch).
constexpr auto kAttemptStart = [] {
    std::array<rnd::Jump, kLanes + 1> jumps{};
    for (int j = 0; j <= kLanes; ++j)
        jumps[j] = rnd::JumpOf(static_cast<std::uint64_t>(j) * kDrawsPerMatrix);
    return jumps;
}();

struct Batch {
    std::int32_t cell[9][kLanes]; // row by row, as they are drawn
    std::int32_t hit[kLanes];
};

COURSE_INLINE_IN_EVERY_COPY void TestBatch(std::uint32_t state, Batch& b)
{
    std::uint32_t start[kLanes];
    for (int j = 0; j < kLanes; ++j)
        start[j] = kAttemptStart[j](state);

    for (int c = 0; c < 9; ++c) {
        const rnd::Jump valueDraw = kDrawJump[2 * c];
        const rnd::Jump signDraw = kDrawJump[2 * c + 1];
        for (int j = 0; j < kLanes; ++j) {
            const auto value = static_cast<std::int32_t>(DrawnFrom(valueDraw(start[j])) % 4 + 1);
            const bool negate = DrawnFrom(signDraw(start[j])) % 2 == draws::NegateOnOne;
            b.cell[c][j] = negate ? -value : value;
        }
    }
    const rnd::Jump zeroDraw = kDrawJump[kZeroDraw];
    for (int j = 0; j < kLanes; ++j) {
        const auto zero = static_cast<std::int32_t>(DrawnFrom(zeroDraw(start[j])) % 9);
        for (int c = 0; c < 9; ++c)
            b.cell[c][j] = zero == c ? 0 : b.cell[c][j];
    }

    for (int j = 0; j < kLanes; ++j) {
        const auto m = [&b, j](int r, int col) { return b.cell[3 * r + col][j]; };
        const std::int32_t det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                                 m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                                 m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
        b.hit[j] = det == 1 ? 1 : 0;
    }
}

COURSE_WIDE_VECTOR_COPIES void DrawBatch(std::uint32_t state, std::int32_t (&four)[9][OneZeroStream::kBatch],
                                         std::int32_t (&five)[9][OneZeroStream::kBatch])
{
    constexpr int kWidth = OneZeroStream::kBatch;
    static_assert(kWidth <= kLanes);
    std::uint32_t start[kWidth];
    for (int j = 0; j < kWidth; ++j)
        start[j] = kAttemptStart[j](state);
    std::int32_t zero[kWidth];
    for (int j = 0; j < kWidth; ++j)
        zero[j] = static_cast<std::int32_t>(DrawnFrom(kDrawJump[kZeroDraw](start[j])) % 9);
    // Local arrays, which the compiler knows do not overlap, keep the loops vector code.
    std::int32_t cells4[9][kWidth];
    std::int32_t cells5[9][kWidth];
    for (int c = 0; c < 9; ++c) {
        const rnd::Jump valueDraw = kDrawJump[2 * c];
        const rnd::Jump signDraw = kDrawJump[2 * c + 1];
        for (int j = 0; j < kWidth; ++j) {
            const std::uint32_t drawn = DrawnFrom(valueDraw(start[j]));
            const std::int32_t sign = DrawnFrom(signDraw(start[j])) % 2 == draws::NegateOnOne ? -1 : 1;
            const std::int32_t kept = zero[j] == c ? 0 : sign;
            cells4[c][j] = kept * static_cast<std::int32_t>(drawn % 4 + 1);
            cells5[c][j] = kept * static_cast<std::int32_t>(drawn % 5 + 1);
        }
    }
    std::copy(&cells4[0][0], &cells4[0][0] + 9 * kWidth, &four[0][0]);
    std::copy(&cells5[0][0], &cells5[0][0] + 9 * kWidth, &five[0][0]);
}

} // namespace

void OneZeroStream::Advance()
{
    if (next_ == kBatch) {
        batchStart_ = kAttemptStart[kBatch](batchStart_);
        next_ = 0;
        drawn_ = false;
    }
    if (!drawn_) {
        DrawBatch(batchStart_, four_, five_);
        drawn_ = true;
    }
}

template <int n>
Mat3 OneZeroStream::Next()
{
    static_assert(n == 4 || n == 5);
    Advance();
    const auto& cells = n == 4 ? four_ : five_;
    Mat3 m{};
    for (int c = 0; c < 9; ++c)
        m[c / 3][c % 3] = cells[c][next_];
    ++next_;
    return m;
}
template Mat3 OneZeroStream::Next<4>();
template Mat3 OneZeroStream::Next<5>();

Mat3 OneZeroStream::NextUntilUnitDet()
{
    std::uint32_t state = State();
    const Mat3 m = DrawUntilUnitDet(state);
    batchStart_ = state;
    next_ = 0;
    drawn_ = false;
    return m;
}

std::uint32_t OneZeroStream::State() const { return kAttemptStart[next_](batchStart_); }

COURSE_WIDE_VECTOR_COPIES Mat3 DrawUntilUnitDet(std::uint32_t& state)
{
    Batch b;
    for (;;) {
        TestBatch(state, b);
        for (int j = 0; j < kLanes; ++j) {
            if (b.hit[j] == 0)
                continue;
            Mat3 m{};
            for (int c = 0; c < 9; ++c)
                m[c / 3][c % 3] = b.cell[c][j];
            state = kAttemptStart[j + 1](state);
            return m;
        }
        state = kAttemptStart[kLanes](state);
    }
}

} // namespace lin
