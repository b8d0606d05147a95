/*
 * Holds the generator's single global state, starting at 1, with seeding and raw access.
 */
#include "engine/Rng.h"

namespace rnd {

namespace detail {
std::uint32_t g_state = 1;
}

void srand(std::uint32_t seed)
{
    detail::g_state = seed;
    rand();
}

std::uint32_t state() { return detail::g_state; }

void setState(std::uint32_t value) { detail::g_state = value; }

} // namespace rnd
