// One player's victory-point bids for the major powers: the record of a
// player bid file (one record) and of a master bid file (one record per
// player, back to back, at most ten).
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

/// Bid columns of a record: one per major power, at most ten.
inline constexpr int kBidColumns = 10;

#pragma pack(push, 1)

/// One player's bids.
struct BID {
    char name[255];            ///< the player's name; empty = a free entry of the master table
    char email[255];           ///< the player's e-mail address
    char spare1[255];          ///< carries nothing
    char password[255];        ///< salted hash of the player's password (never the password itself); empty = none
    char spare2[256];          ///< carries nothing
    std::int32_t bids[kBidColumns];  ///< victory points bid per bid column (the column of a major power)

    /// True for an entry that holds a player's bids (its name is not empty).
    bool in_use() const { return name[0] != '\0'; }
    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(BID, 1316);
ARDENSK_CHECK_OFFSET(BID, name, 0);
ARDENSK_CHECK_OFFSET(BID, email, 255);
ARDENSK_CHECK_OFFSET(BID, spare1, 510);
ARDENSK_CHECK_OFFSET(BID, password, 765);
ARDENSK_CHECK_OFFSET(BID, spare2, 1020);
ARDENSK_CHECK_OFFSET(BID, bids, 1276);

inline void BID::terminate_texts()
{
    terminate_text(name);
    terminate_text(email);
    terminate_text(spare1);
    terminate_text(password);
    terminate_text(spare2);
}

}  // namespace ardensk
