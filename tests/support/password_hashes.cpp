/*
 * Makes real hashes for tests and swaps the cost text of one without computing its digest again.
 */
#include "support/password_hashes.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>

namespace ardensk {

std::string cheap_argon2id_hash(const char* password)
{
    EXPECT_GE(sodium_init(), 0);
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str_alg(hash, password, std::strlen(password), crypto_pwhash_OPSLIMIT_MIN,
                                    crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13),
              0);
    return hash;
}

std::string hash_with_costs(const std::string& hash, const std::string& costs)
{
    // Begins at the m after the dollar sign and ends before the next one, so both separators
    // survive.
    const std::size_t begin = hash.find("$m=") + 1;
    const std::size_t end = hash.find('$', begin);
    return hash.substr(0, begin) + costs + hash.substr(end);
}

}  // namespace ardensk
