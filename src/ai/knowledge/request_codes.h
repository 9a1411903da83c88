// The kinds of request a person makes of a computer-played major ally in
// the request dialog: each is the line of its name in the request texts.
#pragma once

namespace ardensk {

/// A request's kind: the line 0..7 of its name in "kvlaitalktext.txt".
enum AI_REQUEST_KIND : int {
    AI_REQUEST_MONEY = 0,      ///< money, paid at the next economic phase
    AI_REQUEST_PROVINCE = 1,   ///< the cession of a province at the next economic phase
    AI_REQUEST_ATTACK = 2,     ///< an attack on an area
    AI_REQUEST_DEFEND = 3,     ///< the defence of an area
    AI_REQUEST_LOAN = 4,       ///< the loan of a unit
    AI_REQUEST_UNOFFERED = 5,  ///< a line the dialog never offers
    AI_REQUEST_ACCESS = 6,     ///< military access
    AI_REQUEST_HELP = 7,       ///< help against a nation
};

/// The number of request lines.
inline constexpr int kRequestKindCount = 8;

}  // namespace ardensk
