/*
 * Runs the builds and transfers dialog as plain data: it turns the prepared transfer state into a
 * view with one column per enabled factor type, applies arrow presses and closes with OK or
 * Cancel. setup_xfer has to fill the state before open_xfer_dialog, which also notes the nation's
 * starting money and manpower. An arrow press passes a range test, check_unit_emptying and
 * check_xfer_step before apply_xfer_step changes the shared amounts, bases and budget. Units and
 * pools stay untouched until OK sends each enabled type through update_xfer, so Cancel has only
 * the budget to put back.
 */
#include "dialogs/xfer_dialog_view.h"

#include <algorithm>
#include <cstdint>

#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/areas/sieges.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/unit_entry_rules.h"

namespace ardensk {

namespace {
// Directions and buttons are numbered differently: the checks take kUp or kDown, while
// apply_xfer_step takes a button, where 0 is up and anything else is down. Passing kUp as a button
// would step down.
constexpr int kUp = 1;
constexpr int kDown = 2;
constexpr int kButtonUp = 0;
constexpr int kShipsPerPortSize = 5;
constexpr int kLandPerCitySize = 5;
constexpr int kEntryRefusedGarrison = -4;
constexpr const char* kPoolPicture = ".\\Graphics\\miscpics\\gpcity.bmp";

struct TypeLook {
    const char* picture;
    const char* hint;
};

// Indexed directly by factor type, so the order of the rows has to follow the type numbers.
constexpr TypeLook kTypeLooks[kXferTypes] = {
    {".\\Graphics\\miscpics\\gpgd.bmp", "Guards"},       {".\\Graphics\\miscpics\\gpinf.bmp", "Infantry"},
    {".\\Graphics\\miscpics\\gpmil.bmp", "Militia"},     {".\\Graphics\\miscpics\\gpcav.bmp", "Cavalry"},
    {".\\Graphics\\miscpics\\gpart.bmp", "Artillery"},   {".\\Graphics\\miscpics\\gphvy.bmp", "Heavy Ships"},
    {".\\Graphics\\miscpics\\gplt.bmp", "Light Ships"},  {".\\Graphics\\miscpics\\gptrn.bmp", "Transports"},
};

bool is_build() { return xfer_type == XTbuildships || xfer_type == XTbuildland; }
// Infantry and militia fill one common maximum in a unit, so tests on either of them have to add
// both.
bool is_shared(int t) { return t == FACTOR_INFANTRY || t == FACTOR_MILITIA; }

// A human Prussia keeps its builds' manpower in its reserve.
bool uses_reserve(int nation) { return nation == MAJOR_PRUSSIA && is_computer_player(MAJOR_PRUSSIA) == 0; }

// Opening, writing and restoring all choose the field here, so that the manpower goes back to the
// place it was read from.
int& manpower_field(NATION& n, int nation) { return uses_reserve(nation) ? n.manpower_reserve : n.manpower; }

NATION* tag_record(int tag) { return nation_info.find(tag); }

// The Tag nation of the dialog that is open: the checks of an arrow step
// need it for the ship orders it counts.
int& open_tag() { return game_context.transfers.xfer_tag; }

// Leaves `path` as it was when the unit or its class is not found, so the view then simply keeps
// an empty picture.
int counter_picture(int unit, std::string& path)
{
    const COUNTER* u = unit_info.find(unit);
    const UNIT_CLASS* c = u == nullptr ? nullptr : unit_classes.find(u->class_index);
    if (c == nullptr) return 0;
    path = std::string(".\\Graphics\\counters\\") + c->bitmap;
    return 1;
}

std::string unit_name(int unit) { return unit_info.used(unit) ? get_unit_display_name(unit) : std::string(); }

const char* area_city(int area) { return ainfo.valid_index(area) ? ainfo[area].city_name : ""; }

// Columns count from 1 and follow the enabled types in ascending order. open_xfer_dialog adds its
// columns in the same order, so column k here and view.columns[k - 1] mean the same type as long
// as xfer_enabled does not change while the dialog is open.
int type_of(int column) { return get_nth_xfer_type(column); }

int clamp16(int value) { return std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)); }

// Rebuilds the texts from the shared state, so it has to run after each change. In a build the
// lower value is the price of one factor, for example 5/2/3 for 5 money, 2 manpower and 3 months,
// and does not move with the steps.
void show_values(XferDialogView& view)
{
    view.money = bounded_text("%d", game_context.transfers.xfer_money);
    view.manpower = bounded_text("%d", game_context.transfers.xfer_manpower);
    for (int k = 0; k < view.column_count; ++k) {
        XferColumn& c = view.columns[k];
        c.upper_value = bounded_text("%d", xfer_amount[c.type]);
        if (is_build()) {
            const FactorBuildCost cost = factor_build_cost(c.type);
            c.lower_value = bounded_text("%d/%d/%d", cost.money, cost.manpower, cost.months);
        } else {
            c.lower_value = bounded_text("%d", xfer_base[c.type]);
        }
    }
}

void fill_header(XferDialogView& view)
{
    view.source_shown = !is_build();
    view.budget_shown = is_build();
    view.upper_caption = xfer_type == XTporttofleet ? "Ships" : "Factors";
    // Copies the upper caption when this is no build, so that one has to be set first.
    view.lower_caption = is_build() ? "Cost ($/Men/Months)" : view.upper_caption;
    switch (xfer_type) {
    case XTpooltounit:
        view.title = "Adding Reinforcements To Unit";
        counter_picture(xfer_to, view.to_picture);
        view.to_name = unit_name(xfer_to);
        view.from_picture = kPoolPicture;
        view.from_name = "Reinforcement Pool";
        break;
    case XTunittounit:
        view.title = "Unit To Unit Transfer";
        counter_picture(xfer_to, view.to_picture);
        view.to_name = unit_name(xfer_to);
        counter_picture(xfer_from, view.from_picture);
        view.from_name = unit_name(xfer_from);
        break;
    case XTporttofleet:
        view.title = "Adding Ships To Fleet";
        counter_picture(xfer_to, view.to_picture);
        view.to_name = unit_name(xfer_to);
        view.from_picture = kPoolPicture;
        view.from_name = area_city(xfer_from);
        break;
    case XTbuildships:
        view.title = "Ship Building";
        view.to_picture = kPoolPicture;
        view.to_name = area_city(xfer_to);
        break;
    case XTbuildland:
        view.title = "Building Land Forces";
        view.to_picture = kPoolPicture;
        view.to_name = nation_name_of(view.tag);
        break;
    default:
        break;
    }
}

// The amounts are signed: negative when a factor is ordered, positive when it is taken back. A
// nation that uses the reserve sees it move with each step as well; write_budget later stores the
// total over it, so nothing is charged twice.
void change_budget(int money, int manpower)
{
    game_context.transfers.xfer_money += money;
    game_context.transfers.xfer_manpower += manpower;
    const int tag = open_tag();
    if (uses_reserve(tag) && nation_info.used(tag)) nation_info[tag].manpower_reserve += manpower;
}

// The city box the unit stands in, unless the besiegers of a siege hold it.
bool in_own_city_box(const COUNTER& u)
{
    if (u.slot != AREALOC_CITY_FIRST && u.slot != AREALOC_CITY_OPPOSING) return false;
    if (!ainfo.valid_index(u.area)) return false;
    // During a siege the box held by the besiegers does not count as the city's own, so the cap on
    // land factors is not applied to a unit there.
    return !(ainfo[u.area].siege == 1 && besieger_city_box(u.area) == u.slot);
}

int land_amounts() { return xfer_amount[0] + xfer_amount[1] + xfer_amount[2] + xfer_amount[3] + xfer_amount[4]; }

// Tests whether one more factor fits the destination and whether the source still has one. With a
// limit of 10, 6 infantry and 4 militia refuse either type, since 6 + 4 + 1 is 11.
bool up_refused(int t)
{
    const int limit = xfer_limit[t];
    if (is_shared(t) && xfer_amount[FACTOR_INFANTRY] + xfer_amount[FACTOR_MILITIA] + 1 > limit) return true;
    return xfer_amount[t] + 1 > limit || xfer_base[t] < 1;
}

bool pool_to_unit_up_allowed(int t)
{
    const COUNTER* dest = unit_info.find(xfer_to);
    if (dest != nullptr && t < FACTOR_FIRST_SHIP && in_own_city_box(*dest)) {
        // A city box holds five land factors per city size; the step that
        // would pass that is refused.
        const int others = sum_box_land_factors_except(dest->area, dest->slot, xfer_to);
        if (others + land_amounts() + 1 > kLandPerCitySize * ainfo[dest->area].city_size) return false;
    }
    return !up_refused(t);
}

// A garrison in a major's provincial capital that the current nation
// enters by a forced or temporary access, not at war: its factors stay.
bool garrison_held_by_access(int unit)
{
    const COUNTER* u = unit_info.find(unit);
    if (u == nullptr || unit_kind(unit) != UNIT_KIND_GARRISON || !ainfo.valid_index(u->area)) return false;
    if (check_area_entry_rules(unit, u->area) == kEntryRefusedGarrison) return true;
    const AINFO& a = ainfo[u->area];
    const int current = game_state.current_nation;
    // The access rule concerns areas of major powers only, and a war with either the area's nation
    // or its controller lifts it.
    if (!is_major_power(a.nation) || at_war(current, a.nation) || at_war(current, a.controller)) return false;
    const NATION* controller = nation_info.find(a.controller);
    if (controller == nullptr || !nation_info.valid_index(current)) return false;
    // Read from the controller's record, indexed by the current nation: it is the access the
    // controller has with the nation now acting.
    const int access = controller->access[current];
    if (access < 2 || access > 5) return false;
    const PROVINCE* p = province_info.find(a.province);
    return p != nullptr && p->capital_area == u->area && p->controller != current;
}

// The access test falls on the unit that would gain the factor: xfer_to on a step up, xfer_from on
// a step down.
bool unit_to_unit_allowed(int t, bool up)
{
    if (up) {
        if (up_refused(t)) return false;
        return !garrison_held_by_access(xfer_to);
    }
    if (xfer_base[t] + 1 > xfer_available[t] || xfer_amount[t] < 1) return false;
    // The source's infantry and militia share its maximum too, so a factor may return only while
    // both together stay within it.
    if (is_shared(t) && xfer_base[FACTOR_INFANTRY] + xfer_base[FACTOR_MILITIA] + 1 > xfer_available[t]) return false;
    return !garrison_held_by_access(xfer_from);
}

// Passes -1 where setup_port_to_fleet passes the current turn, because the port limit has to count
// more than the ships ready now.
int ships_in_port(int area)
{
    int sum = 0;
    for (int t = FACTOR_FIRST_SHIP; t < FACTOR_TYPE_COUNT; ++t) sum += area_pool_count(area, -1, t);
    return sum;
}

// This is more than a test: an allowed step also changes xfer_available, the count of factors
// ordered by arrow. Each successful call therefore has to be followed by exactly one
// apply_xfer_step, and it must not be used just to ask whether a step is possible.
bool build_step_allowed(int t, bool up)
{
    const FactorBuildCost cost = factor_build_cost(t);
    if (!cost.found) {
        show_message_box("ERROR INVALID RETURN FROM GET_BUILD_COST (XFER)");
        return false;
    }
    if (!up) {
        // Only factors ordered in this dialog can be taken back, so the count cannot fall below 0.
        if (xfer_available[t] < 1) return false;
        --xfer_available[t];
        return true;
    }
    const TransferState& s = game_context.transfers;
    if (s.xfer_money < cost.money || s.xfer_manpower < cost.manpower) return false;
    if (xfer_type == XTbuildships) {
        const int size = ainfo.valid_index(xfer_to) ? ainfo[xfer_to].port : 0;
        // Five ships for each port size from 1 to 3, and none for any other size. A port of size 2
        // takes 10: with 7 there and 2 ordered the next one fits, and the one after it is refused
        // with the message.
        const int limit = size >= 1 && size <= 3 ? kShipsPerPortSize * size : 0;
        const NATION* n = nation_info.find(open_tag());
        const int ordered = n == nullptr ? 0 : n->xfer_count;
        // The port holds `limit` ships, those building and those ordered now.
        if (ordered + ships_in_port(xfer_to) + 1 > limit) {
            show_game_message(game_state.current_nation, "Cannot Build Any More Ships In This Area!", true);
            return false;
        }
    }
    ++xfer_available[t];
    return true;
}

// Works out the position after the step without taking it: down from 1 and up from -1 both give 0.
bool step_changes_position_to_zero(const XferDialogView& view, int column, int button)
{
    const int position = view.columns[column - 1].position + (button == kButtonUp ? 1 : -1);
    return position == 0;
}

}  // namespace

XferDialogView open_xfer_dialog(int tag)
{
    XferDialogView view;
    view.tag = tag;
    open_tag() = tag;
    TransferState& s = game_context.transfers;
    if (NATION* n = tag_record(tag)) {
        // These starting values are what restore_budget puts back, so they have to be noted before
        // any step is made.
        n->xfer_start_money = n->money;
        n->xfer_start_manpower = manpower_field(*n, tag);
        n->xfer_count = 0;
        s.xfer_money = n->money;
        s.xfer_manpower = manpower_field(*n, tag);
    }
    fill_header(view);
    for (int t = 0; t < kXferTypes; ++t) {
        if (xfer_enabled[t] == 0) continue;
        XferColumn& c = view.columns[view.column_count++];
        c.shown = true;
        c.type = t;
        c.picture = kTypeLooks[t].picture;
        c.hint = kTypeLooks[t].hint;
        c.position = 0;
        // The position counts steps from the opening state, not factors. In a build nothing is
        // ordered yet, so the lowest position is 0. The highest is only an outer bound: a unit
        // holding 3 of 10 gets 10 here, but check_xfer_step stops it after 7 steps.
        c.lowest = clamp16(-xfer_available[t]);
        c.highest = clamp16(xfer_limit[t]);
    }
    show_values(view);
    return view;
}

bool check_xfer_step(int column, int direction)
{
    const int t = type_of(column);
    if (t == -1) return false;
    const bool up = direction == kUp;
    switch (xfer_type) {
    case XTpooltounit:
        if (up) return pool_to_unit_up_allowed(t);
        return !(xfer_base[t] + 1 > xfer_available[t] || xfer_amount[t] < 1);
    case XTporttofleet:
        if (up) return !up_refused(t);
        return !(xfer_base[t] + 1 > xfer_available[t] || xfer_amount[t] < 1);
    case XTunittounit:
        return unit_to_unit_allowed(t, up);
    case XTbuildships:
    case XTbuildland:
        return build_step_allowed(t, up);
    default:
        return true;
    }
}

// In the land movement and land combat phases a transfer between units may not take a unit's last
// factor, unless it is a garrison or a depot. A corps with 1 infantry and nothing else is refused;
// with 1 cavalry beside it, the infantry may go.
bool check_unit_emptying(int column, int direction)
{
    const int phase = current_phase_type();
    if (xfer_type != XTunittounit || (phase != PHASE_LAND_MOVE && phase != PHASE_LAND_COMBAT) || direction == 0)
        return true;
    const int t = type_of(column);
    if (t == -1) return true;
    const bool up = direction == kUp;
    // The side that loses a factor is the one to test: the source's base on a step up, the
    // destination's amount on a step down.
    const auto* values = up ? xfer_base : xfer_amount;
    const int unit = up ? xfer_from : xfer_to;
    int others = 0;
    for (int other = 0; other < kXferTypes; ++other)
        if (other != t) others += values[other];
    const int kind = unit_kind(unit);
    const bool may_empty = kind == UNIT_KIND_GARRISON || kind == UNIT_KIND_DEPOT;
    return !(values[t] <= 1 && others < 1 && !may_empty);
}

// Changes only the shared tables, the budget and the count of ordered ships; the position in the
// view is left to the caller.
void apply_xfer_step(int column, int button)
{
    const int t = type_of(column);
    if (t == -1) return;
    int& a = xfer_amount[t];
    int& b = xfer_base[t];
    const bool up = button == kButtonUp;
    if (xfer_type == XTporttofleet) {
        b += up ? -1 : 1;
        a += up ? 1 : -1;
        return;
    }
    if (is_build()) {
        // The base is not touched in a build, since it holds a price and not a stock. The ship
        // count kept here is what build_step_allowed adds to the ships already in the port.
        const FactorBuildCost cost = factor_build_cost(t);
        change_budget(up ? -cost.money : cost.money, up ? -cost.manpower : cost.manpower);
        a += up ? 1 : -1;
        NATION* n = nation_info.find(open_tag());
        if (xfer_type == XTbuildships && n != nullptr) n->xfer_count += up ? 1 : -1;
        return;
    }
    if (xfer_type != XTpooltounit && xfer_type != XTunittounit) return;
    const COUNTER* dest = unit_info.find(xfer_to);
    if (up) {
        if (b <= 0) return;
        if (is_shared(t) && dest != nullptr) {
            const int partner = t == FACTOR_INFANTRY ? FACTOR_MILITIA : FACTOR_INFANTRY;
            // The partner's amount narrows the room: with a maximum of 10 and 4 militia, infantry
            // stops at 6.
            if (a >= dest->factors[t][COUNTER::factor_maximum] - xfer_amount[partner]) return;
        }
        --b;
        ++a;
        return;
    }
    if (xfer_type == XTpooltounit) {
        if (b >= xfer_available[t]) return;
    } else if (is_shared(t)) {
        const int partner = t == FACTOR_INFANTRY ? FACTOR_MILITIA : FACTOR_INFANTRY;
        if (b + xfer_base[partner] >= xfer_available[t]) return;
    }
    ++b;
    --a;
}

bool press_xfer_arrow(XferDialogView& view, int column, int button)
{
    if (column < 1 || column > view.column_count) return false;
    XferColumn& c = view.columns[column - 1];
    const int step = button == kButtonUp ? 1 : -1;
    if (c.position + step < c.lowest || c.position + step > c.highest) return false;
    const int direction = button == kButtonUp ? kUp : kDown;
    // A step back to where the column started is always allowed.
    const bool back_to_start = step_changes_position_to_zero(view, column, button);
    if (!back_to_start && !check_unit_emptying(column, direction)) return false;
    // The check stands before the test for a step back on purpose: for builds it also lowers
    // xfer_available, and skipping it would leave that count one too high.
    if (!check_xfer_step(column, direction) && !back_to_start) return false;
    apply_xfer_step(column, button);
    c.position += step;
    show_values(view);
    return true;
}

// Fills the first column only, as if its up arrow were pressed until refused. With 10 money and a
// price of 3, and manpower to spare, it stops at 3 factors with 1 money left. The position is
// advanced by hand because press_xfer_arrow is not used.
void fill_xfer_column(XferDialogView& view)
{
    if (is_build() && view.column_count >= 1) {
        XferColumn& c = view.columns[0];
        const FactorBuildCost cost = factor_build_cost(c.type);
        // A factor that costs nothing has no budget to end the fill.
        const bool bounded = cost.found && (cost.money > 0 || cost.manpower > 0);
        while (bounded && c.position < c.highest && check_xfer_step(1, kUp)) {
            apply_xfer_step(1, kButtonUp);
            ++c.position;
        }
    }
    show_values(view);
}

bool xfer_nothing_to_move()
{
    // Builds leave before the loop, since check_xfer_step would count an order for them with each
    // question.
    if (is_build()) return false;
    for (int column = 1; get_nth_xfer_type(column) != -1; ++column)
        if (check_xfer_step(column, kUp) || check_xfer_step(column, kDown)) return false;
    return true;
}

std::string xfer_nothing_to_move_text()
{
    if (is_build()) return "";
    // One enabled type below its limit is enough to choose the other text: cavalry at 2 of 4 means
    // the unit is not full, even if infantry stands at 10 of 10.
    bool full = true;
    for (int t = 0; t < kXferTypes; ++t)
        if (xfer_enabled[t] != 0 && xfer_amount[t] < xfer_limit[t]) full = false;
    const std::string name = unit_name(xfer_to);
    return full ? name + " Is Full." : "Nothing Can Be Moved Into " + name + ".";
}

namespace {

// Stores totals and not differences, so OK can call it before and after the writing without
// charging the nation twice.
void write_budget(int tag)
{
    NATION* n = tag_record(tag);
    if (n == nullptr) return;
    n->money = game_context.transfers.xfer_money;
    manpower_field(*n, tag) = game_context.transfers.xfer_manpower;
}

void restore_budget(int tag)
{
    NATION* n = tag_record(tag);
    if (n == nullptr) return;
    n->money = n->xfer_start_money;
    manpower_field(*n, tag) = n->xfer_start_manpower;
}

// A refused type shows the message but does not stop the loop, so the remaining types are still
// written.
void write_every_type(int tag)
{
    for (int t = 0; t < kXferTypes; ++t)
        if (xfer_enabled[t] != 0 && update_xfer(tag, t, xfer_base[t], xfer_amount[t]) == 0)
            show_message_box("ERROR ->INVALID XFER VALUES ENCOUNTERED");
}

}  // namespace

// The budget goes into the nation's record first. If builds were ordered and the player then
// declines, it is restored and no pool has been changed yet, because write_every_type runs only
// after the answer.
int xfer_dialog_ok(XferDialogView& view)
{
    const int tag = view.tag;
    if (is_build()) write_budget(tag);
    if (xfer_type == XTunittounit) {
        if (unit_info.used(xfer_from)) unit_info[xfer_from].move_flag = 1;
        if (unit_info.used(xfer_to)) unit_info[xfer_to].move_flag = 1;
    }
    // With no columns left, press_xfer_arrow refuses every further press on this view.
    view.column_count = 0;
    if (is_build()) {
        int ordered = 0;
        for (int t = 0; t < kXferTypes; ++t)
            if (xfer_enabled[t] != 0 && xfer_amount[t] > 0) ordered += xfer_amount[t];
        if (ordered > 0) {
            if (ask_yes_no(game_state.current_nation, "Builds CANNOT Be Changed.", "Proceed?") != ANSWER_YES) {
                restore_budget(tag);
                game_context.transfers.xfer_money = 0;
                game_context.transfers.xfer_manpower = 0;
                return kXferResultCancel;
            }
            write_every_type(tag);
            write_budget(tag);
            return kXferResultOk;
        }
    }
    write_every_type(tag);
    return kXferResultOk;
}

// Needs no undo for units or pools, since the steps worked on the shared tables. For a nation that
// uses the reserve, restoring matters because the steps had already changed its record.
int xfer_dialog_cancel(XferDialogView& view)
{
    restore_budget(view.tag);
    view.column_count = 0;
    return kXferResultCancel;
}

}  // namespace ardensk
