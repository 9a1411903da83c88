// Password hashes for tests: real argon2id hashes made at the least costs,
// and the same hash with its cost field replaced, as a hand-made file has it.
#pragma once

#include <string>

namespace ardensk {

/// A real argon2id hash of `password`, made at libsodium's least costs.
std::string cheap_argon2id_hash(const char* password);

/// `hash` with its cost field ("m=..,t=..,p=..") replaced by `costs`.
std::string hash_with_costs(const std::string& hash, const std::string& costs);

}  // namespace ardensk
