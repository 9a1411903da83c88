// What the chat window shows and changes: the nations 0..9 with a tick for
// each one taking part in the conversation, bound to the marks of the
// nations the map's message action addresses.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// One line of the chat window's list of nations.
struct ChatParticipant {
    std::string name;          ///< the nation's name
    bool taking_part = false;  ///< its message_recipients mark is 1
};

/// The ten nations 0..9 in order, each ticked when it takes part.
std::vector<ChatParticipant> chat_participants();

/// The player ticked (or unticked) the line of nation 0..9: its mark
/// becomes 1 (or 0). Nothing for a number outside 0..9.
void set_chat_participant(int nation, bool taking_part);

}  // namespace ardensk
