#include "rules/movement/fleet_first_step.h"

#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/areas/area_box_choice.h"
#include "rules/movement/carriers.h"
#include "rules/movement/move_stacks.h"
#include "rules/questions/questions.h"

namespace ardensk {
namespace {

constexpr const char* kDisagreement = "Not At War With Blockade Fleet Nation!";

// Whether the enemy condition of a question holds for the fleet's nation and
// for its lender (a fleet of its own has no lender: that side always agrees).
struct EnemySeen {
    bool by_nation = false;
    bool by_lender = false;
};

// How one question is to be handled: not asked, asked, or refused because
// the nation and the lender of a lent fleet see the enemy differently.
enum class QuestionState { skip, ask, disagree };

QuestionState question_state(bool applies, bool lent, const EnemySeen& seen)
{
    if (!applies) return QuestionState::skip;
    if (!lent) return seen.by_nation ? QuestionState::ask : QuestionState::skip;
    if (seen.by_nation != seen.by_lender) return QuestionState::disagree;
    return seen.by_nation ? QuestionState::ask : QuestionState::skip;
}

EnemySeen box_hostile(const COUNTER& fleet, int area)
{
    EnemySeen seen;
    seen.by_nation = enemy_faces_box(fleet.nation, area, AREALOC_PORT, 0) == 1;
    if (fleet.lender >= 0) seen.by_lender = enemy_faces_box(fleet.lender, area, AREALOC_PORT, 0) == 1;
    return seen;
}

bool has_port(int area) { return ainfo.valid_index(area) && ainfo[area].port != PORT_NONE; }

}  // namespace

StepOutcome ask_fleet_first_step(MoveStepContext& move)
{
    const COUNTER& fleet = unit_info[move.unit];
    const bool lent = fleet.lender >= 0;
    const int destination = move.shown_area;
    const int box = choose_area_loc(move.unit, destination, AREALOC_PORT);
    const int asked = game_state.current_nation;

    // 1: an enemy fleet in the destination's blockade box.
    EnemySeen blockader;
    int blockader_nation = -1;
    if (has_port(destination) && box == AREALOC_BLOCKADE) {
        blockader_nation = find_port_blockader_at_war(fleet.nation, destination);
        blockader.by_nation = blockader_nation != -1;
        if (lent) blockader.by_lender = find_port_blockader_at_war(fleet.lender, destination) != -1;
    }
    // A Yes makes the destination the battle of the move; a No ends the move.
    const auto attack_unless_no = [&](int answer) {
        if (answer == ANSWER_NO) {
            leave_move_mode(move);
            move.map_end.deselects_unit = true;
            return false;
        }
        move.attack = true;
        move.battle_target = destination;
        move.running = false;
        return true;
    };
    switch (question_state(has_port(destination) && box == AREALOC_BLOCKADE, lent, blockader)) {
    case QuestionState::disagree: show_game_message(asked, kDisagreement, true); return StepOutcome::stop;
    case QuestionState::ask: {
        const std::string name = nation_name_of(blockader_nation);
        const std::string text = format_text(
            "Blockade Box Is Occupied By Enemy (%s).\nYES - Move To Blockade Box And Attack %s.\n NO - Do Not Move To Blockade Box.",
            name.c_str(), name.c_str());
        if (!attack_unless_no(ask_yes_no(asked, text, "Attack?"))) return StepOutcome::stop;
        break;
    }
    case QuestionState::skip: break;
    }

    // 2: the destination's port is blockaded.
    const bool lift_applies = has_port(destination) && box == AREALOC_PORT;
    switch (question_state(lift_applies, lent, lift_applies ? box_hostile(fleet, destination) : EnemySeen{})) {
    case QuestionState::disagree: show_game_message(asked, kDisagreement, true); return StepOutcome::stop;
    case QuestionState::ask:
        if (!attack_unless_no(
                ask_yes_no(asked, format_text("Attempt To Lift Blockade On %s", ainfo[destination].name), "Yes Or No?")))
            return StepOutcome::stop;
        break;
    case QuestionState::skip: break;
    }

    // 3: the port the fleet leaves is blockaded. A No leaves the map in move mode.
    const bool run_applies = has_port(move.start_area) && fleet.slot == AREALOC_PORT;
    switch (question_state(run_applies, lent, run_applies ? box_hostile(fleet, move.start_area) : EnemySeen{})) {
    case QuestionState::disagree: show_game_message(asked, kDisagreement, true); return StepOutcome::stop;
    case QuestionState::ask:
        if (ask_yes_no(asked, format_text("Attempt To Run Blockade On %s", ainfo[move.start_area].name), "Yes Or No?") ==
            ANSWER_NO)
            return StepOutcome::stop;
        move.running = true;
        move.attack = true;
        move.battle_target = move.start_area;
        break;
    case QuestionState::skip: break;
    }

    if (move.attack && selection_is_transport_only(move.unit) >= 0) return StepOutcome::stop;
    return StepOutcome::go_on;
}

}  // namespace ardensk
