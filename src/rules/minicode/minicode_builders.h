// The builders of the commands the other players' machines replay.
#pragma once

namespace ardensk {

/// Records that troops were added to an area's pool of ships being built
/// (a kind-16 command: the subject nation, the area, the turn and the
/// quantity; the factor type is not recorded). 1 when recorded, else 0.
/// This is the least form, which records nothing and answers 0, until the
/// command buffers and their builders are built.
int mc_add_troops_to_reinforcements(int nation, int area, int subject_nation, int factor_type, int turn,
                                    int quantity);

/// Records the text as a text command for every major power, so that every
/// player reads it; the first argument is not used. 1 when recorded, else 0.
/// This is the least form, which records nothing and answers 0, until the
/// command buffers and their builders are built.
int mc_broadcast_text(int ignored, const char* text);

}  // namespace ardensk
