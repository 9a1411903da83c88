// The computer player's answer when another nation asks it to exchange or
// to release the prisoners it holds: a d10 and the caller's modifier.
#pragma once

namespace ardensk {

/// The computer-played `holder`'s answer to `asking`'s request about
/// prisoners, with `modifier` (-4..+3) from the two nations' standing:
/// true (accepted) when a d10 plus the modifier is above 5. The roll and
/// the answer go to the developer log.
bool ai_accepts_prisoner_request(int holder, int asking, int modifier);

}  // namespace ardensk
