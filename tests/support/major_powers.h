// Short names for the seven major powers at their fixed numbers, for the
// fixtures that build a diplomatic world in code.
#pragma once

#include "rules/nations/nation_codes.h"

namespace ardensk::major_powers {

inline constexpr int kFrance = MAJOR_FRANCE;
inline constexpr int kBritain = MAJOR_GREAT_BRITAIN;
inline constexpr int kSpain = MAJOR_SPAIN;
inline constexpr int kPrussia = MAJOR_PRUSSIA;
inline constexpr int kTurkey = MAJOR_TURKEY;
inline constexpr int kRussia = MAJOR_RUSSIA;
inline constexpr int kAustria = MAJOR_AUSTRIA;

}  // namespace ardensk::major_powers
