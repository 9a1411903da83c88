// The developer log as the game context holds it: the lines the computer
// player writes about its reasoning, which the developer dialog shows.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// Lines kept at most; the oldest go first, so that a game left to the
/// computer for a long time does not grow the log without end.
inline constexpr std::size_t kDeveloperLogLineLimit = 20000;

struct DeveloperLogState {
    std::vector<std::string> lines;  ///< oldest first, at most kDeveloperLogLineLimit
};

}  // namespace ardensk
