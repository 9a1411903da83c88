/*
 * Gets an answer to a question put to a nation, from the first source that can give one.
 * ask_about_battle tries a standing answer for a nation not played by the computer, then the
 * garrison's orders for a sortie, then the rules when the nation is not answered at this machine,
 * and last the question window. The peace and trade rules take their nations from action_arg1 and
 * action_arg2, so these must be set before asking. Asking is not a mere query: rules roll dice,
 * and a refused trade changes nation records.
 */
#include "rules/questions/questions.h"

#include "model/areas/area_neighbours.h"
#include "model/areas/geography.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/standing_answers.h"
#include "rules/economy/sphere_minors.h"
#include "rules/questions/question_codes.h"
#include "rules/questions/question_texts.h"

namespace ardensk {

namespace {

// Garrison standing orders that sortie when the city is breached.
constexpr int kOrdersStandSortie = 9;
constexpr int kOrdersSurrenderSortie = 12;

int d(int sides)
{
    return random(sides) + 1;
}

int yes_if(bool yes)
{
    return yes ? ANSWER_YES : ANSWER_NO;
}

void leave_message(const std::string& text)
{
    set_text(message_buffer, text.c_str());
}

// The first garrison found in the area decides alone; with none there, the answer is no.
int sortie_by_garrison_orders(int area)
{
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (unit.area != area || !unit_is_kind(u, UNIT_KIND_GARRISON)) continue;
        return yes_if(unit.standing_orders == kOrdersStandSortie || unit.standing_orders == kOrdersSurrenderSortie);
    }
    return ANSWER_NO;
}

// Higher means friendlier to the subject. A modifier of 2, one sphere minor and a roll of 6 give
// 7, enough for an alliance, which needs more than 6.
int alliance_score(int subject, int asked)
{
    return get_major_alliance_mod(subject, asked) - sphere_minors_held_by(subject, asked) + d(10);
}

int holder_of_capital(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    const int capital = nation_info[nation].capital_area;
    return ainfo.valid_index(capital) ? ainfo[capital].city_controller : -1;
}

// A positive modifier pushes toward refusal. With none, rolls up to 49 accept; at +40 only rolls
// up to 9 do, and at -40 rolls up to 89. At +80 even a roll of 1 refuses.
int informal_peace_answer()
{
    message_buffer[0] = '\0';
    const int x = action_arg1;
    const int y = action_arg2;
    int mod = 0;
    // The sign tests here and below keep a missing nation, given as -1, from matching a lookup
    // that also gives -1.
    if (x >= 0 && get_traditional_enemy(y) == x) mod += 40;
    if (y >= 0 && holder_of_capital(x) == y) mod += 40;
    if (x >= 0 && holder_of_capital(y) == x) mod -= 40;
    if (x >= 0 && get_traditional_ally(y) == x) mod -= 40;
    return d(100) + mod >= 50 ? ANSWER_NO : ANSWER_YES;
}

// A traditional enemy as subject makes war likelier: rolls up to 89 declare it, against 49 without
// a modifier and 29 for a traditional ally.
int carrier_war_answer(int subject, int asked)
{
    message_buffer[0] = '\0';
    int mod = 0;
    if (subject >= 0 && get_traditional_enemy(asked) == subject) mod -= 40;
    if (subject >= 0 && get_traditional_ally(asked) == subject) mod += 20;
    return d(100) + mod >= 50 ? ANSWER_NO : ANSWER_YES;
}

// A trade offer is refused where the asked nation's traditional enemy or
// ally stands against it; a refusal cuts trade both ways and stops the
// current nation's offers for the turn.
int trade_answer()
{
    message_buffer[0] = '\0';
    const int offering = action_arg1;
    const int asked = action_arg2;
    const int enemy = get_traditional_enemy(asked);
    const int ally = get_traditional_ally(asked);
    std::string refusal;
    if (enemy >= 0 && enemy == game_state.current_nation)
        refusal = bounded_text("%s does not trade with traditional enemies!", nation_name_of(asked));
    else if (enemy >= 0 && relation_of(offering, enemy) == RELATION_ALLIED)
        refusal = bounded_text("%s will not trade with %s because of alliance with %s!", nation_name_of(asked), nation_name_of(offering),
                               nation_name_of(enemy));
    else if (ally >= 0 && relation_of(offering, ally) == RELATION_WAR)
        refusal = bounded_text("%s will not trade with %s because of war with %s!", nation_name_of(asked), nation_name_of(offering),
                               nation_name_of(ally));
    // An empty refusal means that no objection was found. The tests above form a chain, so only
    // the first objection that applies is reported.
    if (refusal.empty()) return ANSWER_YES;
    leave_message(refusal);
    // Both numbers must be valid, because each serves as record index and as index into the
    // other's trade list.
    if (nation_info.valid_index(offering) && nation_info.valid_index(asked)) {
        nation_info[offering].trade[asked] = 0;
        nation_info[asked].trade[offering] = 0;
        mark_nation_changed(offering);
        mark_nation_changed(asked);
    }
    if (nation_info.valid_index(game_state.current_nation)) nation_info[game_state.current_nation].trade_refused = 1;
    return ANSWER_NO;
}

int rule_answer(int subject, int asked, int kind, int area)
{
    switch (kind) {
    case QUESTION_ALLIANCE:
    case QUESTION_LABEL_43:
    case QUESTION_LABEL_44:
    case QUESTION_ACCESS: return yes_if(alliance_score(subject, asked) > 6);
    case QUESTION_CALL_TO_WAR: return yes_if(alliance_score(subject, asked) > 5);
    // The comparison is reversed because the subject is the target of the war: the friendlier the
    // asked nation is to it, the less it will join.
    case QUESTION_SUPPORT_DOW: return yes_if(alliance_score(subject, asked) <= 5);
    case QUESTION_TAKE_CONTROL: {
        // Rolling the six in its own statement fixes the order of the two rolls, which C++ leaves
        // open within one sum. 45 of the 60 combinations exceed 6, so control is accepted three
        // times in four.
        const int six = d(6);
        return yes_if(six + d(10) > 6);
    }
    case QUESTION_FIGHT_ON: return yes_if(d(10) > 5 || area_all_borders_special(area) == 1);
    case QUESTION_INFORMAL_PEACE: return informal_peace_answer();
    case QUESTION_DOW_ON_CARRIER: return carrier_war_answer(subject, asked);
    case QUESTION_TRADE: return trade_answer();
    // Kinds without a rule of their own, such as the assault on a city, are answered yes.
    default: return ANSWER_YES;
    }
}

bool has_standing_answer(int kind)
{
    return kind == QUESTION_ALLIANCE || kind == QUESTION_INFORMAL_PEACE || kind == QUESTION_ACCESS ||
           kind == QUESTION_TAKE_CONTROL;
}

}  // namespace

int ask_about_battle(int subject, int asked, int kind, int area, int slot)
{
    // Fallback for a window result that is none of the three answers. A standing answer that is
    // neither yes nor no replaces it and does not stop the question from being asked.
    int preset = ANSWER_CANCEL;
    if (has_standing_answer(kind) && is_computer_player(asked) == 0) {
        preset = get_standing_answer(subject, asked, 0, kind);
        if (preset == ANSWER_YES || preset == ANSWER_NO) return preset;
    }
    // This comes before the test of who answers, so a sortie goes by the garrison's orders for
    // every nation and never opens the window.
    if (kind == QUESTION_SORTIE) return sortie_by_garrison_orders(area);
    if (!answered_at_this_machine(asked)) return rule_answer(subject, asked, kind, area);
    // The object needs a name to live until the function returns; an unnamed temporary would be
    // gone before the window opens.
    const SeatHandOver seat(asked);
    const int answer = window_seam().ask_in_question_window(question_window(subject, kind, asked, area, slot));
    return answer == ANSWER_YES || answer == ANSWER_NO || answer == ANSWER_CANCEL ? answer : preset;
}

// No battle is passed on, so questions that depend on one, such as a sortie, have to use
// ask_about_battle with its area.
int ask_player(int subject, int asked, int kind) { return ask_about_battle(subject, asked, kind, -1, 0); }

}  // namespace ardensk
