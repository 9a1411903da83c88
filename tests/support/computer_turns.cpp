#include "support/computer_turns.h"

#include "ai/phase_driver.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"

namespace ardensk {

ComputerTurns::ComputerTurns(RecordingHost& host) : host_(host)
{
    host_.on_headlines_changed = [this] { note_status(); };
}

ComputerTurns::~ComputerTurns()
{
    host_.on_headlines_changed = nullptr;
}

std::vector<std::string> ComputerTurns::lines() const
{
    std::vector<std::string> result;
    for (const ComputerTurn& t : turns)
        result.push_back("ai " + std::to_string(t.nation) + " at " + std::to_string(t.phase));
    return result;
}

// The host hears of every change of the lists too, so a turn is noted
// only when the status text changes to the current nation's computer text.
void ComputerTurns::note_status()
{
    const std::string status = status_line().text;
    if (status == last_status_) return;
    last_status_ = status;
    const int nation = game_state.current_nation;
    if (status.empty() || status != ai_phase_status_text(nation, current_phase_type())) return;
    turns.push_back({nation, game_state.phase, game_state.turn, game_state.year, game_state.month});
    if (on_turn) on_turn(turns.back());
}

}  // namespace ardensk
