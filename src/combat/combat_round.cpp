#include "combat/combat_round.h"

#include "combat/battle_records.h"
#include "model/store/record_layout.h"

namespace ardensk {

// Least form of the battle log until the round is built.
void append_battle_log(const char* text)
{
    for (auto& line : combat_block.battle_log) {
        if (line[0] != '\0') continue;
        set_text(line, text);
        return;
    }
}

}  // namespace ardensk
