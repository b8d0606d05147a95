#pragma once
#include <cstdint>

// Engine arithmetic is int32 that wraps on overflow, as issued variants were
// computed that way. Going through uint32 keeps it free of undefined behaviour.
namespace i32 {

inline std::int32_t wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }
inline std::int32_t add(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
inline std::int32_t sub(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
inline std::int32_t mul(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); }
inline std::int32_t neg(std::int32_t a) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a)); }

// Truncates toward zero; INT32_MIN / -1 wraps to INT32_MIN instead of trapping.
// The divisor must not be 0: callers guard it.
inline std::int32_t div(std::int32_t a, std::int32_t b)
{
    if (b == -1)
        return neg(a);
    return a / b;
}
inline std::int32_t mod(std::int32_t a, std::int32_t b)
{
    if (b == -1)
        return 0;
    return a % b;
}
inline std::int32_t abs(std::int32_t a) { return a < 0 ? neg(a) : a; }

} // namespace i32
