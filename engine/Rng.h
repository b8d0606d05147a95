#pragma once
#include <cstdint>

// The course's own linear congruential generator. Every issued variant depends on
// its exact sequence, so it lives in a namespace of its own and never touches the
// C library's rand/srand.
namespace rnd {

// Sets the state to the seed and advances it once, discarding that value.
void srand(std::uint32_t seed);

// state = state * 22695477 + 1 (mod 2^32); returns bits 16..30 (0 to 32767).
inline int rand();

// The raw state, for tests that check a replay ends where its generator did.
std::uint32_t state();
void setState(std::uint32_t value);

namespace detail {
extern std::uint32_t g_state;
}

inline constexpr std::uint32_t kMultiplier = 22695477u;
inline constexpr std::uint32_t kIncrement = 1u;

// The state after `steps` draws as one affine map, state * multiplier + increment
// (mod 2^32): a search can start anywhere ahead without drawing the numbers between.
struct Jump {
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;

    constexpr std::uint32_t operator()(std::uint32_t state) const { return state * multiplier + increment; }
};

// By squaring, so that long jumps cost log2(steps) compositions.
constexpr Jump JumpOf(std::uint64_t steps)
{
    Jump result;
    Jump power{kMultiplier, kIncrement};
    for (; steps != 0; steps >>= 1) {
        if (steps & 1u)
            result = {result.multiplier * power.multiplier, result.increment * power.multiplier + power.increment};
        power = {power.multiplier * power.multiplier, power.increment * power.multiplier + power.increment};
    }
    return result;
}

inline int rand()
{
    detail::g_state = detail::g_state * kMultiplier + kIncrement;
    return static_cast<int>((detail::g_state >> 16) & 0x7FFFu);
}

} // namespace rnd
