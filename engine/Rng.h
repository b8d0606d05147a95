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

inline int rand()
{
    detail::g_state = detail::g_state * 22695477u + 1u;
    return static_cast<int>((detail::g_state >> 16) & 0x7FFFu);
}

} // namespace rnd
