// The computer's advance against an enemy major power: free infantry corps
// push up to three areas toward its capital, and corps with guard,
// artillery or cavalry follow to join the infantry already advancing.
#pragma once

namespace ardensk {

/// Orders the nation's free infantry corps on or beside the target's land
/// one to three steps toward its capital; returns the number ordered.
int ai_advance(int nation, int target);

/// Orders the nation's corps with guard, artillery or lone cavalry forward
/// to the areas its plain corps advance through; returns the number
/// ordered.
int ai_advance_special(int nation, int target);

}  // namespace ardensk
