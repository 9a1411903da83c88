// The program's version and its version type.
#pragma once

namespace ardensk {

// The engine version, shown and written into files as text.
inline constexpr const char* kProgramVersion = "1.27.04";

// "DEV" in builds that open the developer features, otherwise "FULL".
const char* version_type();

// True in a "DEV" build.
bool is_dev_build();

}  // namespace ardensk
