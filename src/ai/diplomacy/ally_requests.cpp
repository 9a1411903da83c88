/*
 * Decides a request from the local nation to an ally and writes what is granted into the store.
 * send_ally_request fills a Request with the two nations, lets refused_as_nuisance turn it away,
 * and then picks a handler by the request's name. The handlers check the object or the sum first
 * and call decided afterwards, so an impossible request costs no die and leaves no nuisance mark.
 * Only after a granted roll do they change the game. The answer lines gather in the Request and
 * are returned to the caller, and some also become headlines.
 */
#include "ai/diplomacy/ally_requests.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "ai/knowledge/nation_record.h"
#include "ai/knowledge/request_codes.h"
#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/game_messages.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/minor_diplomacy.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/economy/sphere_minors.h"
#include "rules/economy/treasury.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/nations/port_losses.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/unit_supply.h"
#include "rules/units/unit_loans.h"

namespace ardensk {

namespace {

constexpr int kMonthReserveFactor[12] = {5, 3, 1, 3, 2, 1, 3, 2, 1, 4, 3, 2};
constexpr int kRefusedResponse = 3;
constexpr int kAnnoyedResponse = 4;
constexpr int kGrantedAtMost = 7;
constexpr int kNuisanceRoll = 10;

// One request on its way: the asker, the ally and the answers so far.
struct Request {
    int asker = -1;
    int ally = -1;
    std::vector<std::string> answers;

    void answer(const std::string& text) { answers.push_back(text); }
    void answer_and_headline(const std::string& text)
    {
        answer(text);
        add_headline(text);
    }
    void refuse_with_beep(const std::string& text)
    {
        answer(text);
        window_seam().beep();
    }
};

const char* name_of(int nation) { return nation_name_of(nation); }

bool one_of_four_against_france(int nation)
{
    return nation == MAJOR_SPAIN || nation == MAJOR_PRUSSIA || nation == MAJOR_RUSSIA || nation == MAJOR_AUSTRIA;
}

// The nation's corps stand in the territory of `owner` and fight it there.
bool corps_in_territory_of(int nation, int owner) { return enemy_corps_in_territory(owner, nation) == nation; }

// An ally that the asker (or anyone) annoyed refuses while the alliance is
// worth little to it, and the asker may lose a political point.
bool refused_as_nuisance(Request& r)
{
    // The mark names whoever annoyed the ally last, which need not be the present asker. The
    // alliance weighed below is the one with that nation, while the rating and the penalty are the
    // asker's.
    const int annoyer = nation_info[r.ally].nuisance_from;
    if (!nation_info.valid_index(annoyer)) return false;
    // The alliance modifier and the sphere minors are added together, and 1 is enough to hear the
    // request. A modifier of -1 with two minors gives 1 and goes on; with one minor it gives 0 and
    // is refused.
    if (get_major_alliance_mod(r.ally, annoyer) + sphere_minors_held_by(r.ally, annoyer) >= 1) return false;
    const int rating = nation_info[r.asker].nuisance_rating;
    r.answer(ai_response_text(kAnnoyedResponse));
    const int roll = roll_dice(3, 12);
    r.answer(bounded_text("%s Nuisance Rating %d Roll %d", name_of(r.asker), rating, roll));
    // Only a rating above the roll costs a point; an equal one does not.
    const bool penalised = rating > roll;
    if (penalised) r.answer_and_headline(bounded_text("%s -1 PP Diplomatic Nuisance Penalty", name_of(r.asker)));
    // Called whether or not the penalty applies, with the flag telling which. The rating shown
    // above was read before this call.
    charge_nuisance(r.asker, penalised);
    return true;
}

// The one roll every request is decided by: the alliance's worth plus the
// kind's own terms, less the concerns; granted on 7 or less after the
// modifiers (or on the roll given by `fixed_roll`), and a 10 annoys.
bool decided(Request& r, int terms, int fixed_roll = 0)
{
    int m = get_major_alliance_mod(r.asker, r.ally) + terms;
    // A negative answer means there is no such nation, and the test keeps it out of the relation
    // lookup. The same holds for the traditional ally below.
    const int enemy = get_traditional_enemy(r.ally);
    if (enemy >= 0 && relation_of(r.asker, enemy) == RELATION_ALLIED) {
        m -= 1;
        r.answer(bounded_text("Your Current %s Alliance With %s Is A Concern!", name_of(r.asker), name_of(enemy)));
    }
    const int friend_of_ally = get_traditional_ally(r.ally);
    if (friend_of_ally >= 0 && at_war(r.asker, friend_of_ally)) {
        m -= 1;
        r.answer(bounded_text("Your Current %s War With %s Is A Concern!", name_of(r.asker), name_of(friend_of_ally)));
    }
    // A good modifier lowers the roll: 9 with a modifier of 2 becomes 7 and is granted, 9 with -1
    // becomes 10 and annoys. From a modifier of 3 upwards even a 10 comes down to 7 or less. The
    // clamp keeps the result within 1 to 10, so the test for exactly 10 also catches worse
    // results.
    int roll = std::clamp(roll_d10() - m, 1, 10);
    // Replaces the result after the die is thrown, so the concerns are still listed and the
    // modifier still appears in the answer line.
    if (fixed_roll > 0) roll = fixed_roll;
    r.answer(bounded_text("1D10 Need 7 Or Less, Mod %d, Roll %d", -m, roll));
    // A new annoyance overwrites the nation marked before it.
    if (roll == kNuisanceRoll) set_nuisance_from(r.ally, r.asker);
    if (roll <= kGrantedAtMost) return true;
    r.answer(ai_response_text(kRefusedResponse));
    return false;
}

// The amount typed: digits only, else -1. An amount beyond any treasury
// stays above every spare sum.
int typed_amount(const std::string& entry)
{
    // A sign, a space or a decimal point makes the entry invalid, just as an empty one is.
    if (entry.empty() || !std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    int amount = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), amount);
    // Digits too many for an int make from_chars report an error. The largest int is returned
    // then, and request_money answers that there is not enough money.
    return error == std::errc() && end == entry.data() + entry.size() ? amount : INT_MAX;
}

// The most the ally gives the asker, from its spare money.
int money_limit(int asker, int ally, int spare)
{
    const bool common = count_common_enemies(asker, ally) > 0;
    // The spare sum is not reduced between the steps. With a common enemy, 30 spare, an asker in
    // zone 1 and its corps in an enemy's land, the limit is 5 + 5 + 5 + 10 = 25; with 20 spare it
    // is 5 + 5 + 5 = 15.
    int limit = 5;
    if (common && spare > 10 && spare > 25) limit += 5;
    if (get_zone(asker) < 2 && common && spare > 5) limit += 5;
    const bool in_enemy_land = (at_war(asker, MAJOR_FRANCE) && corps_in_territory_of(asker, MAJOR_FRANCE)) ||
                               (at_war(asker, MAJOR_GREAT_BRITAIN) && corps_in_territory_of(asker, MAJOR_GREAT_BRITAIN));
    if (in_enemy_land && common && spare > 5) limit += spare > 25 ? 10 : 5;
    return limit;
}

void request_money(Request& r, const std::string& entry)
{
    const int amount = typed_amount(entry);
    if (amount < 0) return r.answer("Amount Invalid! Numeric Only!");
    const int spare = nation_info[r.ally].money - ally_money_reserve(r.ally);
    int limit = money_limit(r.asker, r.ally, spare);
    // Answered before the die, so asking for too much here cannot annoy the ally.
    if (spare < amount) return r.answer("We Do Not Have Enough Money");
    int terms = 0;
    // The request is judged by the limit as it stands now. Asking 15 against a limit of 10 counts
    // as excessive even if British terms double the limit further down.
    if (limit >= amount) {
        terms += 1;
        r.answer("You Are Asking A Reasonable Amount");
    } else {
        terms -= 1;
        r.answer("Your Request Is Excessive!");
    }
    const bool britain = r.ally == MAJOR_GREAT_BRITAIN;
    const bool fights_france = one_of_four_against_france(r.asker) && at_war(r.asker, MAJOR_FRANCE);
    if (britain && spare > 25) terms += 1;
    if (britain && fights_france) {
        terms += 1;
        // Corps on both sides of the border cancel out, in the terms and in the limit: 15 becomes
        // 30 and then 15 again. With only French corps in the asker's land, 15 becomes 7, rounded
        // down.
        if (corps_in_territory_of(r.asker, MAJOR_FRANCE)) {
            terms += 1;
            limit *= 2;
        }
        if (corps_in_territory_of(MAJOR_FRANCE, r.asker)) {
            terms -= 1;
            limit /= 2;
        }
    }
    if (r.ally == MAJOR_FRANCE && (r.asker == MAJOR_SPAIN || r.asker == MAJOR_TURKEY)) terms += 1;
    if (britain && one_of_four_against_france(r.asker)) terms += 1;
    if (!decided(r, terms) || limit < 1) return;
    if (britain && r.asker == MAJOR_PRUSSIA && at_war(r.asker, MAJOR_FRANCE)) limit *= 2;
    // An excessive request that wins its roll is still cut to the limit: 15 asked with a limit of
    // 10 pays 10.
    const int paid = std::min(amount, limit);
    // The sum is pledged, not moved, in line with the text that promises it for the next economic
    // phase.
    pledge_money(r.ally, r.asker, paid);
    const std::string text = bounded_text("%s %s $%d From %s At Next Economic Phase", name_of(r.asker),
                                          label_line(LABEL_GAINS), paid, name_of(r.ally));
    r.answer_and_headline(text);
    show_game_message(r.ally, text, false);
}

// A province the asker claims by right: Prussia's 62 and 63, Austria's 47
// and 83, always granted when no cession is pending.
bool claimed_by(int asker, int province)
{
    return (asker == MAJOR_PRUSSIA && (province == 62 || province == 63)) ||
           (asker == MAJOR_AUSTRIA && (province == 47 || province == 83));
}

// The ally may offer the area's province: one of its own acquisitions, or
// a minor it holds free or conquered. A refusal is answered with a beep.
bool province_eligible(Request& r, int area)
{
    const int nation = ainfo[area].nation;
    const int province = ainfo[area].province;
    // A major power as the area's nation means a province: the ally must hold it, yet not own it
    // as home land. Any other nation is taken as a minor and judged by its relation to the ally.
    if (is_major_power(nation)) {
        const PROVINCE* p = province_info.find(province);
        if (p != nullptr && p->owner == r.ally) {
            r.refuse_with_beep("Unceded Home Provinces Not Eligible!");
            return false;
        }
        if (nation != r.ally) {
            r.refuse_with_beep(
                bounded_text("%s Not Owned By %s", p != nullptr ? p->name : "", name_of(r.ally)));
            return false;
        }
        return true;
    }
    int partner = -1;
    int code = 0;
    // Fills partner and code through references. If partner stays at -1 it matches no ally and the
    // request is refused.
    find_first_relation(nation, partner, code);
    if (partner == r.ally && (code == RELATION_FREE_STATE || code == RELATION_CONQUERED)) return true;
    r.refuse_with_beep(bounded_text("%s Not Owned By %s", name_of(nation), name_of(r.ally)));
    return false;
}

void request_province(Request& r, int area)
{
    if (!ainfo.used(area)) return r.refuse_with_beep("No Area Selected");
    if (!province_eligible(r, area)) return;
    // The ally's record has room for one cession, so a second is turned away before the die and
    // the first stays untouched.
    if (nation_info[r.ally].cede_province != -1) return r.answer("We Already Have A Cede Agreement In Place.");
    const int province = ainfo[area].province;
    const bool claimed = claimed_by(r.asker, province);
    // A claimed province takes the fixed roll of 1, which is granted and can never be the 10 that
    // annoys.
    if (!decided(r, 0, claimed ? 1 : 0)) return;
    set_cession_request(r.ally, province, game_state.current_nation);
    // Only 63 and 83 are called by their province name. The other two claimed provinces, 62 and
    // 47, go by the name of the area's nation, as the rest do.
    const bool named_province = (r.asker == MAJOR_PRUSSIA && province == 63) ||
                                (r.asker == MAJOR_AUSTRIA && province == 83);
    const PROVINCE* p = province_info.find(province);
    const char* given = named_province && p != nullptr ? p->name : name_of(ainfo[area].nation);
    r.answer_and_headline(bounded_text("%s Will Cede %s To %s At Next Economic Phase.", name_of(r.ally), given,
                                       name_of(r.asker)));
}

void request_area(Request& r, int kind, int area)
{
    if (!ainfo.used(area)) return r.refuse_with_beep("No Area Selected");
    if (!decided(r, 0)) return;
    AI_NATION& plans = ai_nation[r.ally];
    // There is one entry for each area, so a new request replaces an older one for the same area.
    // The ally also keeps one latest sea area and one latest land area; a second land request
    // takes over that field but leaves the first area's entry in place.
    AI_AREA_REQUEST& entry = plans.requests[area];
    entry.kind = kind == AI_REQUEST_ATTACK ? kAreaRequestAttack : kAreaRequestDefend;
    entry.asking_nation = kind == AI_REQUEST_ATTACK ? r.asker : game_state.current_nation;
    (ainfo[area].is_sea == 1 ? plans.request_sea_area : plans.request_land_area) = area;
    r.answer_and_headline(kind == AI_REQUEST_ATTACK ? bounded_text("Will Attempt Attack On %s", ainfo[area].name)
                                                    : bounded_text("Will Attempt To Defend %s", ainfo[area].name));
}

// The ally lends only what it commands; a unit already on loan stays with
// its lender's bargain.
bool lendable(int ally, const COUNTER& u)
{
    // Units of a minor that the ally controls count as its own here.
    return (u.nation == ally || controlling_power(u.nation) == ally) && u.lender == -1;
}

void request_loan(Request& r, int unit)
{
    if (!unit_info.used(unit)) return r.refuse_with_beep("No Unit Selected");
    COUNTER& u = unit_info[unit];
    if (!lendable(r.ally, u))
        return r.refuse_with_beep(bounded_text("%s Does Not Own %s", name_of(r.ally), get_unit_display_name(unit)));
    if (!decided(r, 0)) return;
    // Named as the ally's unit, before it changes hands.
    const std::string name = get_unit_display_name(unit);
    lend_unit_leaving_its_leader(unit, r.asker);
    r.answer_and_headline(
        bounded_text("%s Loans %s To %s", name_of(r.ally), name.c_str(), name_of(r.asker)));
}

void request_access(Request& r)
{
    // Access already given is answered without a die, so asking again cannot annoy the ally.
    if (nation_info[r.ally].access[r.asker] == 1)
        return r.answer(bounded_text("Access Into %s Is Already Granted!", name_of(r.ally)));
    if (!decided(r, 0)) return;
    grant_access(r.ally, r.asker);
    r.answer(bounded_text("Access Granted By %s To %s", name_of(r.ally), name_of(r.asker)));
}

void request_help(Request& r, int area)
{
    if (!ainfo.used(area)) return r.refuse_with_beep("No Area Selected");
    const int against = ainfo[area].nation;
    if (!decided(r, 0)) return;
    // Only notes on the ally's record whom it is asked to fight; no war is declared in this
    // handler.
    set_dow_request(r.ally, against);
    r.answer(bounded_text("We Will Help You Against %s!", name_of(against)));
}

}  // namespace

int find_request_kind(const std::string& text)
{
    for (int kind = 0; kind < kRequestKindCount; ++kind)
        if (request_name(kind) == text) return kind;
    return -1;
}

int ally_money_reserve(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int cost = compute_supply_cost(nation);
    // Halved before the corps floor is applied, so the floor itself is not halved. A winter cost
    // of 7 becomes 3, ten corps on land raise it to 5, and a month factor of 3 makes 15.
    if (current_season() == SEASON_WINTER) cost /= 2;
    const int corps = count_corps_on_land(nation);
    cost = std::max(cost, corps / 2);
    // A month outside 0 to 11 falls back to the first entry, whose factor of 5 is the largest in
    // the table.
    const int month = game_state.month >= 0 && game_state.month < 12 ? game_state.month : 0;
    return cost * kMonthReserveFactor[month];
}

std::vector<std::string> send_ally_request(const AllyRequest& request)
{
    Request r;
    r.asker = get_local_nation();
    if (request.ally_name.empty() || request.request.empty() || !nation_info.valid_index(r.asker)) {
        window_seam().beep();
        return r.answers;
    }
    r.ally = find_nation(request.ally_name.c_str());
    if (!nation_info.valid_index(r.ally)) {
        window_seam().beep();
        return r.answers;
    }
    // Comes before the kind is looked at, so an annoyed ally refuses even a request whose name is
    // unknown.
    if (refused_as_nuisance(r)) return r.answers;
    // A name that matches no kind gives -1 and ends in the default: no answer line and no beep.
    switch (find_request_kind(request.request)) {
    case AI_REQUEST_MONEY: request_money(r, request.entry); break;
    case AI_REQUEST_PROVINCE: request_province(r, Edit_Area); break;
    case AI_REQUEST_ATTACK: request_area(r, AI_REQUEST_ATTACK, Edit_Area); break;
    case AI_REQUEST_DEFEND: request_area(r, AI_REQUEST_DEFEND, Edit_Area); break;
    case AI_REQUEST_LOAN: request_loan(r, unit_selected); break;
    case AI_REQUEST_ACCESS: request_access(r); break;
    case AI_REQUEST_HELP: request_help(r, Edit_Area); break;
    default: break;
    }
    return r.answers;
}

}  // namespace ardensk
