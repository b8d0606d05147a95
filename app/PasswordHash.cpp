#include "app/PasswordHash.h"

#include <charconv>
#include <regex>
#include <sodium.h>

namespace password_hash {
namespace {

// 19 MiB and two passes, the usual minimum for Argon2id: a check takes about a tenth
// of a second, also on an old lab computer.
constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit = 19 * 1024 * 1024;

// What a record may ask of a check: up to twice our own passes and memory.
constexpr unsigned long long kMaxOps = 2 * kOpsLimit;
constexpr unsigned long long kMinMemKiB = 8 * 1024;
constexpr unsigned long long kMaxMemKiB = 2 * kMemLimit / 1024;

bool ready()
{
    static const bool initialised = sodium_init() >= 0;
    return initialised;
}

bool toNumber(const std::ssub_match& digits, unsigned long long& value)
{
    const std::string_view text(digits.first, digits.second);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

unsigned long long opsLimit() { return kOpsLimit; }
std::size_t memLimit() { return kMemLimit; }

std::optional<std::string> hash(std::string_view password)
{
    if (!ready())
        return std::nullopt;
    char record[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(record, password.data(), password.size(), kOpsLimit, kMemLimit) != 0)
        return std::nullopt;
    return std::string(record);
}

bool isSane(std::string_view record)
{
    if (record.size() >= crypto_pwhash_STRBYTES)
        return false;
    static const std::regex form(R"(\$argon2id\$v=19\$m=(\d{1,12}),t=(\d{1,12}),p=1\$[A-Za-z0-9+/]{11,64}\$[A-Za-z0-9+/]{22,86})");
    const std::string text(record);
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return false;
    unsigned long long memKiB = 0;
    unsigned long long ops = 0;
    if (!toNumber(parts[1], memKiB) || !toNumber(parts[2], ops))
        return false;
    return ops >= crypto_pwhash_OPSLIMIT_MIN && ops <= kMaxOps && memKiB >= kMinMemKiB && memKiB <= kMaxMemKiB;
}

bool verify(std::string_view record, std::string_view typed)
{
    if (!ready() || !isSane(record))
        return false;
    const std::string terminated(record);
    return crypto_pwhash_str_verify(terminated.c_str(), typed.data(), typed.size()) == 0;
}

} // namespace password_hash
