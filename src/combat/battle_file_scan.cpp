// Taking up the battle files that arrived for the running game when the map
// is shown: a battle the other side began lies on this machine only as its
// file, so each file of this game and turn is set up as its battle and
// loaded through the checks of the reader.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

constexpr std::size_t kHeadAndBattle = sizeof(COMM_HEADER) + sizeof(BATTLE);
constexpr std::size_t kLargestBattleFile =
    kHeadAndBattle + sizeof(COMBAT_BLOCK) + kUnitCount * sizeof(COUNTER) + sizeof(BATTLE_DICE) + kSeatSignatureBytes;

// The header and battle record of a battle file of this game and turn, or
// nothing for a file that cannot be read, is not signed by the seat it
// claims, is of another game or turn, or names a battle outside the tables.
struct FileBattle {
    COMM_HEADER header{};
    BATTLE battle{};
};

std::optional<FileBattle> read_file_battle(const std::filesystem::path& path)
{
    const std::optional<WholeFile> file = read_whole_file(path, kLargestBattleFile);
    if (!file || !file->complete() || file->bytes().size() < kHeadAndBattle) return std::nullopt;
    if (check_battle_file_signature(file->bytes()) != BATTLE_FILE_READ) return std::nullopt;
    FileBattle found;
    std::memcpy(&found.header, file->bytes().data(), sizeof(COMM_HEADER));
    std::memcpy(static_cast<void*>(&found.battle), file->bytes().data() + sizeof(COMM_HEADER), sizeof(BATTLE));
    const COMM_HEADER& h = found.header;
    if (h.type != kCommFileBattle || std::strncmp(h.game_name, game_state.game_name, sizeof h.game_name) != 0 ||
        h.turn != game_state.turn || find_battle_const(h.param2, h.param3) == nullptr ||
        !nation_info.valid_index(h.param4) || !nation_info.valid_index(h.param5))
        return std::nullopt;
    return found;
}

// The battle as this machine knows it before the file is taken up, put back
// when the reader refuses the file.
struct KeptBattle {
    BATTLE battle;
    COMBAT_BLOCK block;
    int step;
    int loaded_step;
    int loaded_day;
    int loaded_round;
    std::uint8_t pending;
};

// Sets up the battle the file names: emptied, its sides from the header,
// and of the file's units those that stand in the battle's area listed, so
// that the reader takes from the file only units that can be in the battle.
void set_up_battle(const FileBattle& file)
{
    const int area = file.header.param2;
    const int slot = file.header.param3;
    clear_battle(area, slot);
    BATTLE& b = battles[area][slot];
    // The record names its own place: the battle's steps find it by it.
    b.area = area;
    b.slot = slot;
    b.attacker = file.header.param4;
    b.defender = file.header.param5;
    b.in_use_flag = 1;
    b.type = file.battle.type;
    for (int side = 0; side < 2; ++side)
        for (int unit = 0; unit < kUnitCount; ++unit) {
            if (!unit_info.used(unit) || unit_info[unit].area != area) continue;
            b.units[side][unit] = file.battle.units[side][unit];
            b.outflank_units[side][unit] = file.battle.outflank_units[side][unit];
        }
    ainfo[area].battle_pending = 1;
}

void put_back(const FileBattle& file, const KeptBattle& kept)
{
    const int area = file.header.param2;
    battles[area][file.header.param3] = kept.battle;
    combat_block = kept.block;
    combat_step = kept.step;
    game_context.communication.loaded_battle_step = kept.loaded_step;
    game_context.communication.loaded_battle_day = kept.loaded_day;
    game_context.communication.loaded_battle_round = kept.loaded_round;
    ainfo[area].battle_pending = kept.pending;
}

// The battle files of the running game in the folder, in name order.
std::vector<std::filesystem::path> this_games_files(const std::string& folder)
{
    const std::string prefix = "pbembattle_" + std::string(game_state.game_name) + "_";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(resolve_game_path(folder), error);
    if (error) return files;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.starts_with(prefix) && name.ends_with(".battle"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int scan_battle_files(std::vector<int>* areas_to_show, const std::string& folder)
{
    const int local = get_local_nation();
    int found = 0;
    for (const std::filesystem::path& path : this_games_files(folder)) {
        if (check_battle_file(local, -1, -1, path.string()) == -1) continue;
        const std::optional<FileBattle> file = read_file_battle(path);
        if (!file) continue;
        const int area = file->header.param2;
        const CommState& loaded = game_context.communication;
        const KeptBattle kept{battles[area][file->header.param3], combat_block,     combat_step,
                              loaded.loaded_battle_step,          loaded.loaded_battle_day, loaded.loaded_battle_round,
                              ainfo[area].battle_pending};
        set_up_battle(*file);
        if (load_battle_file(-1, -1, path.string(), 0) != BATTLE_FILE_READ) {
            put_back(*file, kept);
            continue;
        }
        if (local != file->header.param4 && local != file->header.param5) continue;
        ++found;
        if (areas_to_show != nullptr) areas_to_show->push_back(area);
    }
    return found;
}

}  // namespace ardensk
