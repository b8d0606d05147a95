#pragma once
#include <optional>
#include <string>
#include <string_view>

// Argon2id hashing of the teacher password through libsodium. A record is the
// library's encoded string: algorithm, version, costs, salt and hash in one line.
namespace password_hash {

// The costs every new record is written with: one check takes a fraction of a second.
unsigned long long opsLimit();
std::size_t memLimit();

// A fresh record for the password; nothing when the library cannot work (no memory).
std::optional<std::string> hash(std::string_view password);

// Whether a record is one this program would write: Argon2id, the current version
// and costs within a range a check can afford. A tampered cost could otherwise
// hold the password window for minutes or exhaust the memory.
bool isSane(std::string_view record);

// The typed text against a sane record; false for any other record.
bool verify(std::string_view record, std::string_view typed);

} // namespace password_hash
