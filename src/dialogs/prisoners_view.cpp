/*
 * Builds the two prisoner lists for the local nation and carries out release, exchange and release
 * requests on the selected lines. An action checks the phase, then the selection, then asks the
 * player; the two requests go on to ask the computer holder, whose refusal costs a political
 * point. Changes are written straight into unit_info and nation_info, marked as changed and
 * reported as headlines and messages. The lists are only a snapshot of those tables, so an action
 * refills them once it has acted, which also drops the selections.
 */
#include "dialogs/prisoners_view.h"

#include "ai/answers/ai_prisoner_answers.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/prisoner_factors.h"
#include "rules/nations/special_units.h"

namespace ardensk {

namespace {

// The program's label lines the dialog words its texts with.
enum PrisonerLabel : int {
    // The values are line numbers handed to label_text, so they must stay in step with the
    // program's label lines.
    kReleasedLabel = 51,
    kDeniedLabel = 57,
    kPoliticalLabel = 109,
    kPointsLabel = 114,
    kHeldCaptionLabel = 139,
    kHoldingCaptionLabel = 140,
    kReleaseRequestLabel = 145,
    kReleaseQuestionLabel = 146,
    kExchangeQuestionLabel = 147,
    kPrisonersLabel = 148,
    kHaveBeenLabel = 149,
    kQuestionMarkLabel = 151,
    kExchangedLabel = 153,
    kExchangedForLabel = 154,
};


std::string label(int line) { return label_text(line); }

// `before` must bring its own trailing space, since the format puts nothing between it and the
// leader's name.
std::string leader_line(const char* before, int unit)
{
    const COUNTER& leader = unit_info[unit];
    return bounded_text("%s%s (%d/%d/%d)", before, get_unit_display_name(unit), leader.strategic_rating,
                        leader.tactical_rating, leader.tmr);
}

// The counts are kept in the holder's record, indexed by the owner; swapping the two arguments
// reads the prisoners held in the opposite direction.
std::string factors_text(int holder, int owner)
{
    const NATION& n = nation_info[holder];
    return bounded_text("%d I, %d M", n.prisoners[owner][FACTOR_INFANTRY], n.prisoners[owner][FACTOR_MILITIA]);
}

void tell(int nation, const std::string& text) { show_game_message(nation, text, true); }

// Only an explicit yes counts, so a cancelled question is treated like a no.
bool asked_yes(int local, const std::string& question)
{
    return ask_yes_no(local, question, bounded_text("%s?", label(kQuestionMarkLabel).c_str())) == ANSWER_YES;
}

// The nation's political points moved by `by`, kept within their range.
void change_pp(int nation, int by, const std::string& headline)
{
    // The sum is narrowed to a signed byte before it is clamped, so `by` has to be small; the
    // callers here pass 1 or -1.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + by);
    clamp_political_points(nation);
    mark_nation_changed(nation);
    add_headline(headline);
}

void gain_pp(int nation) { change_pp(nation, 1, bounded_text("%s +1 PP", nation_name_of(nation))); }

void holder_gains_pp(int holder) { change_pp(holder, 1, bounded_text("%s Gains +1 PP", nation_name_of(holder))); }

// A captured leader has LOCATION_CAPTURED as its area and the captor's nation as its slot. Both
// are overwritten here, so the captor can no longer be read from the unit afterwards; callers take
// the holder from the list line instead.
void return_leader(int unit)
{
    unit_info[unit].area = LOCATION_FORCE_POOL;
    unit_info[unit].slot = LOCATION_FORCE_POOL;
    mark_unit_changed(unit);
}

// The headline of factors going home: "<from> <verb> <have been> <how> <to>".
void factors_headline(int from, int verb, int how, int to)
{
    add_headline(bounded_text("%s %s %s %s %s", nation_name_of(from), label(verb).c_str(), label(kHaveBeenLabel).c_str(),
                              label(how).c_str(), nation_name_of(to)));
}

bool in_diplomacy_phase()
{
    if (current_phase_type() == PHASE_DIPLOMACY) return true;
    tell(game_state.current_nation, "Diplomacy Phase Action Only");
    return false;
}

// The result points into the vector and is dead once fill_prisoner_lists clears it, so callers
// must finish with the line before they refill. An index of -1 or one past the end gives null.
const PrisonerLine* selected(const std::vector<PrisonerLine>& lines, int index)
{
    return index >= 0 && index < static_cast<int>(lines.size()) ? &lines[static_cast<std::size_t>(index)] : nullptr;
}

// The holder of the selected right line, when it is a computer that can
// be asked; otherwise the refusal is told and none is returned.
const PrisonerLine* computer_holder_line(const PrisonersDialog& dialog)
{
    const PrisonerLine* ours = selected(dialog.ours, dialog.ours_selected);
    if (ours == nullptr) {
        tell(dialog.local, "No Friendly Prisoners Selected");
        return nullptr;
    }
    if (is_computer_player(ours->nation) != 1) {
        tell(dialog.local, "Send PBEM Message to Make Request");
        return nullptr;
    }
    return ours;
}

bool holder_accepts(int local, int holder)
{
    return ai_accepts_prisoner_request(holder, local, prisoner_request_modifier(local, holder));
}

// Sends the holder's infantry and militia prisoners of the owner home, into
// the owner's force pool: both records change, and travel with the file of
// this part. Those a full pool has no room for stay held, and `told` is
// told so. True when any went home.
bool factors_go_home(int holder, int owner, int told)
{
    const int returned = return_prisoners(holder, owner, 0);
    // Both records are marked even when nothing went home, because the result is looked at only
    // afterwards.
    mark_nation_changed(holder);
    mark_nation_changed(owner);
    if (holds_returnable_prisoners(holder, owner) == 1)
        tell(told, bounded_text("%s Force Pool Is Full! Prisoners Stay With %s", nation_name_of(owner),
                                nation_name_of(holder)));
    // A partial return counts as success: if 3 of 5 factors go home, `told` gets the full-pool
    // message and the caller still goes on to its headline and point.
    return returned > 0;
}

// The price of a refused request, shared by exchange and release: two headlines, a message, and
// one political point off the asking nation. change_pp also marks that nation as changed.
void request_refused(int local)
{
    add_headline(bounded_text("%s %s", nation_name_of(local), label(kReleaseRequestLabel).c_str()));
    add_headline(label(kDeniedLabel));
    tell(local, "Request Has Been Denied");
    change_pp(local, -1, bounded_text("%s %s -1 %s", nation_name_of(local), label(kPoliticalLabel).c_str(),
                                      label(kPointsLabel).c_str()));
}

}  // namespace

PrisonersDialog open_prisoners_dialog()
{
    PrisonersDialog dialog;
    // The local nation has to be set before the lists are filled, since fill_prisoner_lists sorts
    // the prisoners by it.
    dialog.local = get_local_nation();
    const char* name = nation_name_of(dialog.local);
    dialog.held_caption = bounded_text("%s %s", label(kHeldCaptionLabel).c_str(), name);
    dialog.holding_caption = bounded_text("%s %s", name, label(kHoldingCaptionLabel).c_str());
    fill_prisoner_lists(dialog);
    return dialog;
}

void fill_prisoner_lists(PrisonersDialog& dialog)
{
    dialog.held.clear();
    dialog.ours.clear();
    // Selections are plain indices, and after a rebuild the same index may stand for other
    // prisoners.
    dialog.held_selected = dialog.ours_selected = -1;
    const int local = dialog.local;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& counter = unit_info[unit];
        if (counter.area != LOCATION_CAPTURED || unit_kind(unit) != UNIT_KIND_LEADER) continue;
        // For a captured leader the slot is not a place but the number of the nation that holds
        // it.
        const int captor = counter.slot;
        if (captor == local) {
            const std::string owner = std::string(nation_name_of(counter.nation)) + " ";
            dialog.held.push_back({PRISONER_LINE_LEADER, unit, counter.nation, leader_line(owner.c_str(), unit)});
        }
        if (counter.nation == local) {
            const std::string holder = std::string(nation_name_of(captor)) + " Holding ";
            dialog.ours.push_back({PRISONER_LINE_LEADER, unit, captor, leader_line(holder.c_str(), unit)});
        }
    }
    // Factor lines follow the leader lines, at most one per nation in each list, since infantry
    // and militia share a line. Both directions are tested separately, so two nations holding each
    // other's factors show up in both lists.
    for (int n = 0; n < kNationCount; ++n) {
        if (holds_prisoners(local, n) == 1)
            dialog.held.push_back({PRISONER_LINE_FACTORS, -1, n,
                                   bounded_text("%s %s", nation_name_of(n), factors_text(local, n).c_str())});
        if (holds_prisoners(n, local) == 1)
            dialog.ours.push_back({PRISONER_LINE_FACTORS, -1, n,
                                   bounded_text("%s Holding %s", nation_name_of(n), factors_text(n, local).c_str())});
    }
}

// Sums small steps, one for each circumstance. A local nation in zone 3 (-1) asking a holder in
// zone 1 (+1) that is the traditional ally (+1) and has no guerrilla enemy (+1) gives +2.
int prisoner_request_modifier(int local, int holder)
{
    int d = 0;
    if (get_zone(local) > 2) --d;
    const int zone = get_zone(holder);
    if (zone > 2) --d;
    if (zone < 2) ++d;
    if (holder == get_traditional_enemy(game_state.current_nation)) --d;
    if (holder == get_traditional_ally(game_state.current_nation)) ++d;
    // This step has no neutral case: a holder in zone 2 to which none of the other conditions
    // apply ends at +1, not 0.
    d += guerrilla_target_enemy(holder) != -1 ? -1 : 1;
    return d;
}

bool release_selected_prisoners(PrisonersDialog& dialog)
{
    if (!in_diplomacy_phase()) return false;
    const int local = dialog.local;
    const PrisonerLine* line = selected(dialog.held, dialog.held_selected);
    if (line == nullptr) {
        tell(local, "No Enemy Prisoners Selected");
        return false;
    }
    const int owner = line->nation;
    if (line->kind == PRISONER_LINE_LEADER) {
        const char* leader = get_unit_display_name(line->leader);
        if (!asked_yes(local, bounded_text("Release %s Back To %s", leader, nation_name_of(owner)))) return false;
        return_leader(line->leader);
        add_headline(bounded_text("%s Has Been Released Back To %s", leader, nation_name_of(owner)));
        tell(local, "Enemy Leader Has Been Released");
    } else {
        // This bar covers factors only; a captured leader of a minor nation at war with the local
        // one can still be released through the branch above.
        if (at_war(local, owner) && nation_kind_of(owner) == NATION_KIND_MINOR) {
            tell(local, "Cannot Release Minor Prisoners");
            return false;
        }
        if (!asked_yes(local, bounded_text("%s %s", label(kReleaseQuestionLabel).c_str(), nation_name_of(owner))))
            return false;
        if (!factors_go_home(local, owner, local)) {
            // Nothing went home, and factors_go_home has already told the player why if the pool
            // was full, so there is no headline and no point.
            fill_prisoner_lists(dialog);
            return false;
        }
        factors_headline(local, kPrisonersLabel, kReleasedLabel, owner);
        tell(local, "Enemy Prisoners Have Been Released");
    }
    // Reached by both kinds of prisoner, but only after something was really released.
    gain_pp(local);
    fill_prisoner_lists(dialog);
    return true;
}

bool request_prisoner_exchange(PrisonersDialog& dialog)
{
    if (!in_diplomacy_phase()) return false;
    const int local = dialog.local;
    const PrisonerLine* ours = computer_holder_line(dialog);
    if (ours == nullptr) return false;
    const PrisonerLine* held = selected(dialog.held, dialog.held_selected);
    if (held == nullptr) {
        tell(local, "No Enemy Prisoners Selected");
        return false;
    }
    const int holder = ours->nation;
    // The left line names the owner of the prisoners and the right line their holder, so equal
    // numbers mean that both lines concern the same foreign nation.
    if (held->nation != holder) {
        tell(local, "Must Exchange with Same Enemy Nation!");
        return false;
    }
    // The branches below look at ours->kind alone. This check is what ensures that held->leader is
    // a unit there and not the -1 of a factors line.
    if (held->kind != ours->kind) {
        tell(local, "Must Exchange with Same Prisoner Type!");
        return false;
    }
    if (!asked_yes(local, bounded_text("%s %s", label(kExchangeQuestionLabel).c_str(), nation_name_of(holder))))
        return false;
    if (!holder_accepts(local, holder)) {
        request_refused(local);
    } else if (ours->kind == PRISONER_LINE_FACTORS) {
        // The two directions run independently and the numbers are not balanced against each
        // other. If one side's pool is full, its prisoners may stay while the others still go
        // home, and a side earns its point only for factors it really sent back.
        if (factors_go_home(holder, local, local)) {
            factors_headline(holder, kExchangedLabel, kExchangedForLabel, local);
            holder_gains_pp(holder);
            tell(local, "Prisoners Have Been Exchanged");
        }
        if (factors_go_home(local, holder, local)) {
            factors_headline(local, kExchangedLabel, kExchangedForLabel, holder);
            gain_pp(local);
        }
    } else {
        const int friend_leader = ours->leader;
        const int enemy_leader = held->leader;
        return_leader(friend_leader);
        add_headline(bounded_text("%s Has Been Exchanged Back To %s", get_unit_display_name(friend_leader),
                                  nation_name_of(local)));
        holder_gains_pp(holder);
        tell(local, "Leader Has Been Exchanged");
        return_leader(enemy_leader);
        // return_leader changes the location only, so the unit's nation still names the home it
        // goes back to.
        add_headline(bounded_text("%s Has Been Exchanged Back To %s", get_unit_display_name(enemy_leader),
                                  nation_name_of(unit_info[enemy_leader].nation)));
        tell(local, "Enemy Leader Has Been Exchanged");
        gain_pp(local);
    }
    mark_nation_changed(local);
    fill_prisoner_lists(dialog);
    return true;
}

// Needs only a right line, as nothing is offered in return. The holder is asked after the player's
// yes, so backing out of the question costs nothing.
bool request_prisoner_release(PrisonersDialog& dialog)
{
    if (!in_diplomacy_phase()) return false;
    const int local = dialog.local;
    const PrisonerLine* ours = computer_holder_line(dialog);
    if (ours == nullptr) return false;
    if (!asked_yes(local, label(kReleaseRequestLabel))) return false;
    const int holder = ours->nation;
    if (!holder_accepts(local, holder)) {
        request_refused(local);
    } else if (ours->kind == PRISONER_LINE_FACTORS) {
        // With a full pool nothing may come home; the holder then earns no point, yet the result
        // is still true because the request was made.
        if (factors_go_home(holder, local, local)) {
            factors_headline(holder, kPrisonersLabel, kReleasedLabel, local);
            holder_gains_pp(holder);
            tell(game_state.current_nation, "Friendly Prisoners Have Been Released");
        }
    } else {
        return_leader(ours->leader);
        add_headline(bounded_text("%s Has Been Released Back To %s", get_unit_display_name(ours->leader),
                                  nation_name_of(local)));
        holder_gains_pp(holder);
        tell(local, "Friendly Leader Has Been Released");
    }
    // Needed for the accepted leader, where the steps above mark only the unit and the holder; the
    // other branches have marked the local nation already.
    mark_nation_changed(local);
    fill_prisoner_lists(dialog);
    return true;
}

}  // namespace ardensk
