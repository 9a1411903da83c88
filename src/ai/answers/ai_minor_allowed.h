// Whether the computer player may act for or against a minor.
#pragma once

namespace ardensk {

/// The minor when the major may act for or against it, else -1. Least form
/// until the computer player's planning is built: -1, no minor is its to
/// act on.
int ai_minor_allowed(int major, int minor);

}  // namespace ardensk
