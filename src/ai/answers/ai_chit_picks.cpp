#include "ai/answers/ai_chit_picks.h"

#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"

namespace ardensk {

namespace {


int draw_chit(int side, int chits, std::string& name)
{
    const int chit = random(chits);
    name = battle_chit_name(side, chit);
    return name.empty() ? -1 : chit;
}

}  // namespace

int take_preset_chit(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return -1;
    const BATTLE& b = battles[area][slot];
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (b.units[side][unit] == -1 || !unit_info[unit].in_use()) continue;
        std::uint8_t& preset = side == 0 ? unit_info[unit].attack_chit : unit_info[unit].defense_chit;
        if (preset == kNoPresetChit) continue;
        const int chit = preset;
        preset = kNoPresetChit;
        mark_unit_changed(unit);
        return chit;
    }
    return -1;
}

// Least form until the computer's chance ranges are built: every chit of
// the table is equally likely.
int ai_pick_attack_chit(int /*nation*/, std::string& name) { return draw_chit(0, kAttackChitCount, name); }

// Least form until the computer's chance ranges are built: every chit of
// the table is equally likely.
int ai_pick_defense_chit(int /*nation*/, std::string& name) { return draw_chit(1, kDefenseChitCount, name); }

}  // namespace ardensk
