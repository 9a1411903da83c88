/*
 * Fills the fixed table of turn headlines, either one dated event at a time or in bulk from file
 * records, and replays it as game messages.
 */
#include "model/headlines/turn_headlines.h"

#include <algorithm>
#include <cstring>

#include "model/headlines/headline_log.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"

namespace ardensk {

void add_turn_headline(const std::string& text)
{
    TURN_HEADLINE entry;
    entry.clear();
    const std::string dated = std::string(month_name(game_state.month)) + ", " + std::to_string(game_state.year) + "\n" + text;
    set_text(entry.text, dated.c_str());
    // The comparison uses the stored form, already cut to the field, so a repeated long text is
    // still recognised. The whole table is searched before a slot is filled.
    for (const TURN_HEADLINE& slot : turn_headlines)
        if (slot.in_use() && std::strcmp(slot.text, entry.text) == 0) return;
    for (TURN_HEADLINE& slot : turn_headlines) {
        if (!slot.in_use()) {
            slot = entry;
            return;
        }
    }
}

int count_turn_headlines()
{
    return turn_headlines.count_used();
}

void replay_headlines()
{
    for (const TURN_HEADLINE& entry : turn_headlines)
        if (entry.in_use()) show_game_message(-1, entry.text, false);
}

void clear_turn_headlines()
{
    turn_headlines.clear();
}

void set_turn_headlines_from(const char* texts, int count)
{
    clear_turn_headlines();
    if (texts == nullptr) return;
    // A negative count takes nothing; texts must hold at least as many full records as are taken.
    const int taken = std::clamp(count, 0, kTurnHeadlineCount);
    for (int i = 0; i < taken; ++i) {
        char* field = turn_headlines[i].text;
        std::memcpy(field, texts + static_cast<std::size_t>(i) * kTurnHeadlineFileBytes, kTurnHeadlineFileBytes);
        // A record from a file may fill its field without a terminating zero.
        field[kTurnHeadlineFileBytes - 1] = '\0';
    }
}

}  // namespace ardensk
