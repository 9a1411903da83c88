#include "combat/battle_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "games/comm_state.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/load_counters.h"
#include "model/session/pending_interactions.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/store.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

// The side acting at a step: 0 attacker, 1 defender, -1 none. At step 4
// the attacker ends what it does and the defender goes on, so the step is
// the attacker's when left and the defender's when reached.
int acting_side(int step, bool reached)
{
    switch (step) {
    case 0: case 2: case 5: case 7: case 9: return 0;
    case 1: case 3: case 6: case 8: case 10: return 1;
    case 4: return reached ? 1 : 0;
    default: return -1;
    }
}

// The nation's seat is played by the computer (its type, whatever a
// battle lends).
bool computer_seat(int nation)
{
    const PLAYER* seat = player_info.find(nation);
    return seat != nullptr && seat->type >= PLAYER_TYPE_EASY_AI && seat->type <= PLAYER_TYPE_HARD_AI;
}

// The local seat's sequence counter of communication files, read as a
// number from its leading digits; 0 without any.
int local_sequence()
{
    return static_cast<int>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
}

constexpr int kAwaitedBattleInteraction = 5;  ///< INTERACTION.kind of a message awaiting a battle file

}  // namespace

std::string battles_folder() { return (game_folder() / "Battles").string(); }

int get_awaited_battle_area()
{
    const int nation = game_state.current_nation;
    const int first = first_pending_interaction(nation);
    if (first < 0 || !pending_interactions.valid_index(nation)) return -1;
    const auto& p = pending_interactions[nation][first];
    return p.kind == kAwaitedBattleInteraction ? p.value1 : -1;
}

std::string battle_file_path(int area, int slot, const std::string& folder)
{
    if (!ainfo.valid_index(area) || (slot != 0 && slot != 1)) return {};
    std::string area_name = ainfo[area].name;
    for (char& c : area_name)
        if (c == ' ') c = '_';
    const std::string name = "pbembattle_" + std::string(game_state.game_name) + "_" + area_name + std::to_string(slot) + ".battle";
    const std::optional<std::filesystem::path> path = path_in_folder(resolve_game_path(folder), name);
    return path ? path->string() : std::string();
}

int battle_file_exists(int area, int slot, const std::string& folder)
{
    const std::string path = battle_file_path(area, slot, folder);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) ? 1 : 0;
}

namespace {

// A battle file of this game written in an earlier turn; a file whose
// header cannot be read is left alone.
bool from_an_earlier_turn(const std::filesystem::path& path)
{
    COMM_HEADER header{};
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (file == nullptr) return false;
    const bool read = std::fread(&header, sizeof header, 1, file) == 1;
    std::fclose(file);
    return read && header.type == kCommFileBattle &&
           std::strncmp(header.game_name, game_state.game_name, sizeof header.game_name) == 0 &&
           header.turn < game_state.turn;
}

int purge_earlier_turns(const std::string& folder)
{
    const std::string prefix = "pbembattle_" + std::string(game_state.game_name) + "_";
    std::error_code error;
    std::filesystem::directory_iterator files(resolve_game_path(folder), error);
    if (error) return 0;
    int purged = 0;
    for (const auto& entry : files) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !name.starts_with(prefix) || !name.ends_with(".battle")) continue;
        if (from_an_earlier_turn(entry.path()) && std::filesystem::remove(entry.path(), error)) ++purged;
    }
    return purged;
}

}  // namespace

int purge_battle_files(int area, int slot, const std::string& folder)
{
    if (area == -1 && slot == -1) return purge_earlier_turns(folder);
    const std::string path = battle_file_path(area, slot, folder);
    std::error_code error;
    return !path.empty() && std::filesystem::remove(path, error) ? 1 : 0;
}

int write_battle_file(int area, int slot, int nation, int step, const std::string& folder)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || !b->in_use()) return -1;
    const std::string path = battle_file_path(area, slot, folder);
    if (path.empty()) return -1;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    const int local = get_local_nation();
    COMM_HEADER header{};
    header.sequence = local_sequence();
    header.format = kCommSignedFormat;
    header.type = kCommFileBattle;
    std::snprintf(header.game_name, sizeof header.game_name, "%s", game_state.game_name);
    header.turn = game_state.turn;
    header.phase = game_state.phase;
    header.sender = local;
    header.next_nation = nation;
    header.param1 = step;
    header.param2 = area;
    header.param3 = slot;
    header.param4 = b->attacker;
    header.param5 = b->defender;
    LoadKey key = running_game_load_key(local);
    const CommState& loaded = game_context.communication;
    const std::string battle_key = make_battle_key(area, b->type, b->attacker, b->defender, loaded.loaded_battle_step,
                                                   loaded.loaded_battle_day, loaded.loaded_battle_round);
    key.key = battle_key;
    header.version = get_load_count(key);

    // The previous file stays until the new one is whole: a full disk never
    // leaves the other side part of a battle. What is written is kept too,
    // for the local seat's signature that closes the file.
    AtomicFile file;
    if (!file.open(path)) return -1;
    std::vector<std::byte> written;
    auto put = [&](const void* data, std::size_t size) {
        const auto* from = static_cast<const std::byte*>(data);
        written.insert(written.end(), from, from + size);
        return file.write(data, size);
    };
    int result = 1;
    if (!put(&header, sizeof header)) result = -2;
    else if (!put(b, sizeof *b)) result = -3;
    else if (!put(&combat_block, sizeof combat_block)) result = -4;
    for (int unit = 0; unit < kUnitCount && result == 1; ++unit)
        if ((b->units[0][unit] != -1 || b->units[1][unit] != -1) && !put(&unit_info[unit], sizeof(COUNTER)))
            result = -5;
    if (result == 1 && !put(&battle_dice, sizeof battle_dice)) result = -6;
    SeatSignature trailer{};
    if (result == 1 && !sign_as_seat(local, written, trailer)) result = -7;
    if (result == 1 && !file.write(trailer, sizeof trailer)) result = -6;
    if (result == 1 && !file.commit()) result = -6;
    return result;
}

int get_battle_acting_nation(int area, int slot, int previous_step, int step)
{
    const BATTLE* b = find_battle_const(area, slot);
    if (b == nullptr || computer_seat(b->attacker) || computer_seat(b->defender)) return -1;
    const int before = acting_side(previous_step, false);
    const int next = acting_side(step, true);
    if (before == -1 || next == -1 || before == next) return -1;
    return battle_side_nation(*b, next);
}

}  // namespace ardensk
