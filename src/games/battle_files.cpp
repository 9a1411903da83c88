/*
 * Writes one battle's records to an exchange file and tells when the turn to act passes to the
 * other side. The file is a header of nation and step, then the battle record, the combat block
 * and the dice, back to back as raw memory, so its layout follows those types.
 */
#include "games/battle_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "combat/battle_records.h"
#include "model/store/store.h"
#include "rules/phases/phase_text.h"

namespace ardensk {

namespace {

// The side acting at a step: 0 attacker, 1 defender, -1 none.
int acting_side(int step)
{
    switch (step) {
    case 0: case 2: case 5: case 7: case 9: return 0;
    case 1: case 3: case 6: case 8: case 10: return 1;
    default: return -1;
    }
}

}  // namespace

// Least form until the battle exchange files are built.
int load_battle_file(int, int, const std::string&, int) { return -1; }

// Least form until the battle exchange files are built: the records only.
int write_battle_file(int area, int slot, int nation, int step, const std::string& folder)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !b->in_use()) return -1;
    // The error is not read: a folder that could not be made shows up when the open below fails,
    // giving -2.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / bounded_text("battle_%d_%d.wqm", area, slot)).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return -2;
    const std::int32_t head[2] = {nation, step};
    bool ok = std::fwrite(head, sizeof head, 1, file) == 1;
    ok = ok && std::fwrite(b, sizeof *b, 1, file) == 1;
    ok = ok && std::fwrite(&combat_block, sizeof combat_block, 1, file) == 1;
    ok = ok && std::fwrite(&battle_dice, sizeof battle_dice, 1, file) == 1;
    // The close comes first in the expression so that it runs even after a failed write; a failed
    // close also gives -2.
    ok = std::fclose(file) == 0 && ok;
    return ok ? 1 : -2;
}

int get_battle_acting_nation(int area, int slot, int previous_step, int step)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr) return -1;
    const int now = acting_side(step);
    // From step 2 to 5 the attacker goes on, so -1; from 2 to 3 the defender's nation is returned.
    if (now == -1 || now == acting_side(previous_step)) return -1;
    return battle_side_nation(*b, now);
}

}  // namespace ardensk
