/*
 * Decides whether one record from a sender's buffer may be replayed, answering with a fixed text
 * for the first test that fails or nullptr when none does. minicode_refusal checks the slot and
 * the kind, then branches to the tests of that kind, with unit setups going to a helper of their
 * own. A number is tested against its table before it is used to look something up, and the
 * question of who may give the order ends in sender_acts_for. Nothing here changes the game state.
 */
#include "rules/minicode/minicode_replay_checks.h"

#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/minicode/minicode_buffers.h"

namespace ardensk {

namespace {

constexpr const char* kSlotOutOfPlace = "Command Slot Out Of Place";
constexpr const char* kUnknownKind = "Unknown Command Kind";
constexpr const char* kUnitOutOfRange = "Unit Number Out Of Range";
constexpr const char* kAreaOutOfRange = "Area Number Out Of Range";
constexpr const char* kBoxOutOfRange = "Box Number Out Of Range";
constexpr const char* kClassOutOfRange = "Unit Class Out Of Range";
constexpr const char* kNationOutOfRange = "Nation Number Out Of Range";
constexpr const char* kFactorsOutOfRange = "Factor Count Out Of Range";
constexpr const char* kNotSendersNation = "Acts For A Nation The Sender Does Not Control";
constexpr const char* kOptionsNotFromHost = "Options May Only Come From The Host";
constexpr const char* kAllianceWithItself = "Alliance Of A Nation With Itself";

bool valid_nation(int nation) { return nation_info.valid_index(nation); }

// A nation argument that must name a nation the sender acts for.
const char* sender_nation_refusal(int sender, int nation)
{
    // The range is tested first so that a bad number gets its own text; sender_acts_for would also
    // answer false for it, and the refusal would then speak of control.
    if (!valid_nation(nation)) return kNationOutOfRange;
    return sender_acts_for(sender, nation) ? nullptr : kNotSendersNation;
}

const char* unit_setup_refusal(int sender, const MINICODE& r)
{
    const int unit = r.arg[0];
    if (!unit_info.valid_index(unit)) return kUnitOutOfRange;
    if (!ainfo.used(r.area)) return kAreaOutOfRange;
    if (r.area_slot < 0 || r.area_slot >= AREALOC_BOX_COUNT) return kBoxOutOfRange;
    if (!class_fits_counter(r.unit_class)) return kClassOutOfRange;
    // arg[0] is the unit, so arg[t] lines up with factor type t, which counts from 1. Factors are
    // kept in 8 signed bits: 127 passes, 128 would not fit and is refused.
    for (int t = 1; t <= FACTOR_TYPE_COUNT; ++t)
        if (r.arg[t] < 0 || r.arg[t] > INT8_MAX) return kFactorsOutOfRange;
    if (const char* refusal = sender_nation_refusal(sender, r.nation)) return refusal;
    // A unit in use keeps its owner: the record may not move another
    // nation's unit by naming the sender's nation.
    const COUNTER& counter = unit_info[unit];
    if (counter.in_use() && !sender_acts_for(sender, counter.nation)) return kNotSendersNation;
    return nullptr;
}

}  // namespace

bool sender_acts_for(int sender, int nation)
{
    if (!valid_nation(nation) || !valid_nation(sender)) return false;
    // The relation is read from the nation's own row toward the sender, not the other way round.
    return nation == sender || controlling_power(nation) == sender ||
           nation_info[nation].relation[sender] == RELATION_FREE_STATE;
}

bool is_host_seat(int nation)
{
    if (!player_info.valid_index(nation)) return false;
    const int type = player_info[nation].type;
    return type == PLAYER_TYPE_HOST_IP || type == PLAYER_TYPE_EMAIL_HOST;
}

const char* minicode_refusal(int sender, int index, const MINICODE& r)
{
    // A record must carry its own index as slot, so an empty one (slot -1) would be refused here
    // as well.
    if (r.slot != index) return kSlotOutOfPlace;
    if (mc_valid_kind(r.kind) == 0) return kUnknownKind;
    switch (r.kind) {
    case MC_KIND_DECLARATION_OF_WAR:
        // The target in arg[3] only has to exist; the sender must act for the declaring nation in
        // arg[0].
        if (!valid_nation(r.arg[3])) return kNationOutOfRange;
        return sender_nation_refusal(sender, r.arg[0]);
    case MC_KIND_ALLIANCE:
        if (!valid_nation(r.arg[0]) || !valid_nation(r.arg[3])) return kNationOutOfRange;
        if (r.arg[0] == r.arg[3]) return kAllianceWithItself;
        // Acting for either partner is enough. The || binds tighter than the ?:, so both tests
        // form the condition.
        return sender_acts_for(sender, r.arg[0]) || sender_acts_for(sender, r.arg[3]) ? nullptr : kNotSendersNation;
    case MC_KIND_UNIT_SETUP: return unit_setup_refusal(sender, r);
    case MC_KIND_TROOPS_TO_POOL:
        if (!ainfo.valid_index(r.arg[1])) return kAreaOutOfRange;
        // The ports' pools record no subject nation (-1).
        return r.arg[0] == -1 ? nullptr : sender_nation_refusal(sender, r.arg[0]);
    case MC_KIND_REINFORCEMENTS:
    case MC_KIND_TEXT: return sender_nation_refusal(sender, r.arg[0]);
    case MC_KIND_OPTIONS:
        if (!is_host_seat(sender)) return kOptionsNotFromHost;
        return sender_nation_refusal(sender, r.arg[0]);
    // Kinds without a case pass on the kind test alone, so a kind whose arguments serve as indices
    // needs a case above.
    default: return nullptr;
    }
}

}  // namespace ardensk
