// Leader portraits (a general in his nation's coat in an oval medallion)
// and the nations' flags of 1805.
#pragma once

#include <string>

#include "picture_style.h"

namespace ardensk::pictures {

inline constexpr int kPortraitWidth = 64;
inline constexpr int kPortraitHeight = 80;

// A portrait for the nation's leader; `name` is written beneath (none for
// the template), `seed` varies face, hair and hat.
Bitmap leader_portrait(int nation, const std::string& name, unsigned seed);

// The nation's flag of 1805 (the majors'; others a field in their colour).
Bitmap nation_flag(int nation, int width, int height);

}  // namespace ardensk::pictures
