// The round of the battle being fought and its log.
#pragma once

namespace ardensk {

/// Copies the text into the first empty line of the battle's log; nothing
/// when all 100 lines are used.
void append_battle_log(const char* text);

}  // namespace ardensk
