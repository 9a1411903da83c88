/*
 * Runs the battle file reader on a known state and compares what it leaves behind with a snapshot.
 * The live store, the combat block, the dice and the step are globals shared with the reader, so
 * set_up_battle_in_hand must run before a load or a scan; it also makes the key that signing
 * relies on. Both checks then take their snapshot, sign the file anew in place, call the reader
 * and compare. A broken expectation ends in require.
 */
#include "support/battle_file_checks.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "model/queries/battle_records.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace ardensk::fuzz {

namespace {

constexpr int kBattleArea = kBattleInHandArea;

// The first call loads the database through live_store and overwrites what was there; later calls
// only hand back the kept copy, so the caller may restore from it any number of times.
const GameStore& demo_store()
{
    static const std::unique_ptr<GameStore> store = [] {
        const std::string path = write_scratch_file("demo.ged", {Bytes(demo_file(".\\Data\\databases\\*.ged"))});
        require(read_scenario_database(path.c_str()) == DB_OK, "the demo database did not load");
        auto copy = std::make_unique<GameStore>();
        std::memcpy(static_cast<void*>(copy.get()), &live_store, sizeof(GameStore));
        return copy;
    }();
    return *store;
}

// Of seats 0 and 1 the local one becomes the e-mail host and the other a client: seat(1) makes
// seat 1 the host and turns seat 0 into a client.
void seat(int local)
{
    player_info[0].type = local == 0 ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT;
    player_info[1].type = local == 1 ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT;
}

// What an accepted battle file may have changed: of the units only their
// current factors, within their maximum; morale finite in the battles and
// the combat block.
void require_only_battle_changes(const GameStore& before)
{
    // The old record takes over the new current factors before the bytes are compared, so only a
    // difference elsewhere is left to find. A current factor going from 4 to 3 under a maximum of
    // 6 passes; a maximum going from 6 to 8 fails the comparison. That comparison also proves that
    // the maximum used as the bound is the one from before the file.
    for (int unit : units_changed_since(before)) {
        COUNTER was = before.unit_info[unit];
        const COUNTER& now = unit_info[unit];
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            const int current = now.factors[t][COUNTER::factor_current];
            require(current >= 0 && current <= now.factors[t][COUNTER::factor_maximum],
                    "a battle file gave a unit factors outside its maximum");
            was.factors[t][COUNTER::factor_current] = now.factors[t][COUNTER::factor_current];
        }
        require(std::memcmp(&was, &now, sizeof now) == 0, "a battle file changed more of a unit than its factors");
    }
    require_units_in_place(units_changed_since(before));
    // Every battle record is walked, not just the one in hand, because a file could have written
    // to another slot. isfinite turns down infinities as well as NaN.
    for (const AreaBattles& area : battles)
        for (const BATTLE& b : area)
            for (float morale : b.morale) require(std::isfinite(morale), "a battle file brought a morale that is no number");
    for (float morale : combat_block.start_morale)
        require(std::isfinite(morale), "a battle file brought a start morale that is no number");
    for (const auto& day : combat_block.day_morale_loss)
        for (float loss : day) require(std::isfinite(loss), "a battle file brought a morale loss that is no number");
}

// The seat that sends the battle in hand's files.
constexpr int kSendingSeat = 1;

// The input signed anew by the sending seat, as a hostile player's program
// signs what it wrote itself, so that the reader's checks after the
// signature see every input; an input too short for a trailer stays as it is.
void sign_as_the_sending_seat(const std::string& path)
{
    std::vector<char> bytes;
    {
        // The inner scope closes this stream before the same file is opened again for writing.
        std::ifstream in(resolve_game_path(path), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // This also keeps the unsigned subtraction below from wrapping round on a file shorter than
    // the signature.
    if (bytes.size() < sizeof(COMM_HEADER) + kSeatSignatureBytes) return;
    // The signature replaces the last kSeatSignatureBytes of the input, so the file keeps its
    // length and everything before them is what gets signed.
    const std::size_t signed_bytes = bytes.size() - kSeatSignatureBytes;
    SeatSignature trailer;
    require(sign_as_seat(kSendingSeat, std::as_bytes(std::span(bytes.data(), signed_bytes)), trailer),
            "the sending seat cannot sign");
    std::memcpy(bytes.data() + signed_bytes, trailer, sizeof trailer);
    // The stream is a temporary that ends with this statement, so the bytes are flushed and the
    // file is closed before the reader opens it.
    std::ofstream(resolve_game_path(path), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void set_up_battle_in_hand()
{
    // Being static, the key is made once per process and its result is checked again on each call.
    static const bool keyed = make_seat_key(kSendingSeat, "");
    require(keyed, "the sending seat's key was not made");
    // The restore comes before the settings below, since it would undo those that lie in the
    // store.
    std::memcpy(static_cast<void*>(&live_store), &demo_store(), sizeof(GameStore));
    std::snprintf(game_state.game_name, sizeof game_state.game_name, "%s", "Fuzz");
    game_state.turn = 3;
    game_state.play_mode = 3;
    std::snprintf(save_header.sequence, sizeof save_header.sequence, "%s", "2");
    seat(0);
    BATTLE& b = battles[kBattleArea][0];
    empty_battle_record(b, false);
    b.in_use_flag = 1;
    b.undecided = 1;
    b.area = kBattleArea;
    b.attacker = 0;
    b.defender = 1;
    b.type = BATTLE_TYPE_FIELD;
    // Takes the first two units in use of nation 0 and of nation 1: with units of nations 0, 0, 0,
    // 1, 2, 1 the third and the fifth are passed over. A nation with fewer units simply lists
    // fewer.
    int listed[2] = {0, 0};
    for (const int unit : unit_info.used_indices()) {
        const int nation = unit_info[unit].nation;
        if ((nation == 0 || nation == 1) && listed[nation] < 2) {
            b.units[nation][unit] = 1;
            ++listed[nation];
        }
    }
    combat_step = 1;
}

std::vector<std::uint8_t> battle_file_of_the_battle_in_hand()
{
    set_up_battle_in_hand();
    // The file has to come from the other side, so seat 1 is local while it is written and seat 0
    // is put back before returning.
    seat(1);
    const std::string folder = (scratch_folder() / "Battles").string();
    require(write_battle_file(kBattleArea, 0, 0, 2, folder) == 1, "the seed battle file was not written");
    std::ifstream in(battle_file_path(kBattleArea, 0, folder), std::ios::binary);
    seat(0);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void load_battle_file_and_check(const std::string& path)
{
    // The block, the dice and the step are saved besides the store because a refusal is checked
    // against each of them. The store is copied byte for byte, as memcmp compares it later.
    const auto store_before = std::make_unique<GameStore>();
    std::memcpy(static_cast<void*>(store_before.get()), &live_store, sizeof(GameStore));
    const auto block_before = std::make_unique<COMBAT_BLOCK>(combat_block);
    const BATTLE_DICE dice_before = battle_dice;
    const int step_before = combat_step;
    sign_as_the_sending_seat(path);
    const int result = load_battle_file(-1, -1, path, 0);
    // Inputs too short to be signed anew can still end in one of these codes, so they count as
    // proper refusals.
    const bool signature_refused =
        result == BATTLE_FILE_UNSIGNED || result == BATTLE_FILE_NO_SEAT_KEY || result == BATTLE_FILE_BAD_SIGNATURE;
    // The other refusal codes run downwards from NOT_OPENED to OUT_OF_SEQUENCE and are accepted as
    // a range.
    require(result == BATTLE_FILE_READ || signature_refused ||
                (result <= BATTLE_FILE_NOT_OPENED && result >= BATTLE_FILE_OUT_OF_SEQUENCE),
            "the battle file reader returned a code it does not name");
    if (result == BATTLE_FILE_READ) {
        require(combat_step >= 0 && combat_step <= 15, "a read battle file set a step outside the machine");
        require_only_battle_changes(*store_before);
        return;
    }
    require(std::memcmp(store_before.get(), &live_store, sizeof(GameStore)) == 0, "a refused battle file changed the store");
    require(std::memcmp(block_before.get(), &combat_block, sizeof(COMBAT_BLOCK)) == 0,
            "a refused battle file changed the combat block");
    require(std::memcmp(&dice_before, &battle_dice, sizeof(BATTLE_DICE)) == 0, "a refused battle file changed the dice");
    require(step_before == combat_step, "a refused battle file changed the step");
}

void scan_battle_files_and_check(const std::string& path)
{
    const auto store_before = std::make_unique<GameStore>();
    std::memcpy(static_cast<void*>(store_before.get()), &live_store, sizeof(GameStore));
    sign_as_the_sending_seat(path);
    // The scan returns a count and no reason for a refusal, so the checks for an accepted file
    // serve both outcomes: an unchanged store has no changed units and passes them too.
    const int found = scan_battle_files(nullptr, std::filesystem::path(path).parent_path().string());
    require(found >= 0 && found <= 1, "the scan counted battles of files that are not there");
    require(combat_step >= 0 && combat_step <= 15, "a scanned battle file set a step outside the machine");
    require_only_battle_changes(*store_before);
}

}  // namespace ardensk::fuzz
