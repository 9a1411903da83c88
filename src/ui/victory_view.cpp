/*
 * Gathers the texts of the turn information and the victory screen from the game state and the
 * program's label lines, and records whether the game ends or is played on after a victory.
 */
#include "ui/victory_view.h"

#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/program_texts.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "turns/new_game_start.h"

namespace ardensk {

namespace {

constexpr int kTurnInfoTitleLine = 155;
constexpr int kVictoryTitleLine = 59;

}  // namespace

TurnInfo open_turn_info()
{
    TurnInfo info;
    info.title = label_text(kTurnInfoTitleLine);
    info.year = std::to_string(game_state.year);
    info.month = month_name(game_state.month);
    info.nation = nation_name_of(game_state.current_nation);
    // A phase without a definition leaves the text empty: the lookup's null result is tested
    // before the name is read.
    if (const PHASE_DEF* phase = phase_defs.find(game_state.phase)) info.phase = phase->name;
    return info;
}

std::string open_victory_screen(int winner)
{
    play_sound(SOUND_VICTORY);
    return std::string(nation_name_of(winner)) + " " + label_text(kVictoryTitleLine);
}

void end_game_after_victory()
{
    game_state.in_progress = 0;
    forget_play_on_after_victory();
}

void play_on_after_won_game() { game_context.end_of_phase.play_on_after_victory = 1; }

}  // namespace ardensk
