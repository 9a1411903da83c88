// The bounds every argon2id password hash read from a file must keep: the
// form the password hashing writes, and costs a check can pay, so that a
// hand-made hash cannot make one password check run for hours.
#pragma once

#include <cstdint>
#include <string_view>

namespace ardensk {

/// The costs a password hash read from a file may ask of each check: the
/// memory (in KiB; 1 GiB, the most the password hashing's own strongest
/// setting takes) and the passes. A hash asking more is refused.
inline constexpr std::uint64_t kMostHashKibibytes = 1u << 20;
inline constexpr std::uint64_t kMostHashPasses = 10;

/// True for an argon2id hash string as the password hashing writes it:
/// "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>" with a 16-byte salt
/// and a 32-byte hash, costs within the bounds above, nothing after the
/// hash, and parameters libsodium reads. False for anything else.
bool is_bounded_argon2id_hash(std::string_view hash);

}  // namespace ardensk
