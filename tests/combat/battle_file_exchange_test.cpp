// The battle files two e-mail players exchange: a file sent by the other
// side of the battle in hand is applied; a file from another sender, out of
// sequence, carrying a unit that is not of the battle, cut short or not
// signed by the seat it claims is refused and changes nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "combat/battle_files.h"
#include "combat/battle_lists.h"
#include "combat/combat_step_machine.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "model/headlines/headline_log.h"
#include "model/session/load_counters.h"
#include "model/tables/game_definition_state.h"
#include "platform/scripted_seam.h"
#include "support/combat_fixture.h"
#include "support/file_size_limit.h"
#include "support/recording_map_window.h"
#include "support/seat_keys_fixture.h"
#include "support/temp_folder.h"
#include "ui/map_battle_start.h"
#include "ui/map_clicks.h"

namespace ardensk {
namespace {

// Plays both machines of an e-mail game in one process, switching the local seat between France
// and Austria. The fixture's constructor has Austria write a battle file for France, and most
// tests then load that file, or take it apart, change something, sign it again and load it. The
// file is a header, the battle, the combat block, the unit records, the dice and a closing
// signature, in that order. A refused file must leave the battle, the block, the units and the
// step as they were, which is checked against copies made just before the load.
constexpr int kOutsider = 30;  ///< an Austrian corps in Vienna, not in the battle
constexpr int kPrussia = 3;

// A battle file taken apart, to be changed and written again.
struct BattleFileParts {
    COMM_HEADER header{};
    BATTLE battle{};
    COMBAT_BLOCK block{};
    // The number of records is not kept beside them in these parts. It follows from the bytes left
    // between the combat block and the dice.
    std::vector<COUNTER> units;
    BATTLE_DICE dice{};
};

// Everything lives in a temporary game folder of its own, declared as the first member so that it
// exists before the constructor writes a file into it.
class BattleFileExchange : public CombatTest {
protected:
    TempGameFolder folder;

    // Order matters here: the game's name, turn, sequence and phase go into the file or are
    // compared with it, and the keys must exist before anything can be signed. The constructor
    // ends with France as the local seat, so a test begins as the receiver of Austria's file.
    BattleFileExchange()
    {
        field_armies();
        std::snprintf(game_state.game_name, sizeof game_state.game_name, "%s", "Spring Campaign");
        game_state.turn = 7;
        game_state.play_mode = 3;
        // Kept as text in the save header, while the file's header holds it as a number. The two
        // have to agree for a file to be accepted.
        std::snprintf(save_header.sequence, sizeof save_header.sequence, "%s", "4");
        game_context.game_definition.phase_defs[0].type = 6;
        game_state.phase = 0;
        game_state.current_nation = kFrance;
        corps(kOutsider, kAustria, 1, {{FACTOR_INFANTRY, 3}}, kVienna);
        // The corps helper was given side 1 and so entered the unit in the battle. This strikes it
        // out again, which leaves a real Austrian unit that is no part of the fight.
        battles[kField][0].units[1][kOutsider] = -1;
        give_every_seat_a_key();
        // Austria's machine hands the battle back to France at step 2.
        seat(kAustria);
        combat_step = STEP_DEFENDER;
        // An ASSERT returns from its function and cannot be used in a constructor, hence the
        // EXPECT.
        EXPECT_EQ(write_battle_file(kField, 0, kFrance, 2, battles_folder()), 1);
        seat(kFrance);
    }

    // The seat of the nation is this machine's.
    static void seat(int local)
    {
        // One of the two is the local seat and the other the remote one. Calling this again with
        // the other nation turns the same process into the opponent's machine.
        player_info[kFrance].type = local == kFrance ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT;
        player_info[kAustria].type = local == kAustria ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT;
    }

    static std::string path() { return battle_file_path(kField, 0, battles_folder()); }

    // Gives an empty result when the file cannot be opened, so a missing file and an empty one
    // look the same here.
    static std::vector<char> bytes()
    {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void write_bytes(const std::vector<char>& data)
    {
        std::ofstream out(path(), std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    // The file's bytes before the signature that closes it.
    static std::vector<char> signed_bytes()
    {
        std::vector<char> data = bytes();
        // The subtraction is unsigned, so a file no longer than the signature has to be caught
        // first. It then yields no bytes at all instead of a huge size.
        const std::size_t unsigned_size = data.size() > kSeatSignatureBytes ? data.size() - kSeatSignatureBytes : 0;
        data.erase(data.begin() + static_cast<std::ptrdiff_t>(unsigned_size), data.end());
        return data;
    }

    // Writes the bytes closed by the signature of `seat` (-1: the seat the
    // header names), as a hostile player's program signs what it wrote.
    static void write_signed(std::vector<char> data, int seat = -1)
    {
        // Makes room for the signature at the end before the file is written. The signing works on
        // the file by its path, so the bytes must be on disk first.
        data.resize(data.size() + kSeatSignatureBytes);
        write_bytes(data);
        sign_comm_file_as(path(), seat);
    }

    // Expects a complete file, since each part is copied by its fixed size without a look at what
    // is left.
    static BattleFileParts parts()
    {
        const std::vector<char> data = signed_bytes();
        BattleFileParts p;
        std::size_t at = 0;
        auto take = [&](void* into, std::size_t size) {
            std::memcpy(into, data.data() + at, size);
            at += size;
        };
        take(&p.header, sizeof p.header);
        take(&p.battle, sizeof p.battle);
        take(&p.block, sizeof p.block);
        // Unit records are read as long as more than the dice remains. With three records left
        // there are three record sizes and one dice size, so the loop runs three times and stops
        // with exactly the dice to go.
        while (data.size() - at > sizeof p.dice) {
            p.units.emplace_back();
            take(&p.units.back(), sizeof(COUNTER));
        }
        take(&p.dice, sizeof p.dice);
        return p;
    }

    // Writes the parts back in the order parts() reads them and signs them for the seat the header
    // names. A changed file therefore carries a valid signature, and a refusal has to come from
    // its contents.
    static void write_parts(const BattleFileParts& p)
    {
        std::vector<char> data;
        auto put = [&](const void* from, std::size_t size) {
            const char* c = static_cast<const char*>(from);
            data.insert(data.end(), c, c + size);
        };
        put(&p.header, sizeof p.header);
        put(&p.battle, sizeof p.battle);
        put(&p.block, sizeof p.block);
        for (const COUNTER& u : p.units) put(&u, sizeof u);
        put(&p.dice, sizeof p.dice);
        write_signed(data);
    }
};

TEST_F(BattleFileExchange, AFileFromTheOtherSideOfTheBattleIsAppliedAndGoesOnAtItsStep)
{
    ASSERT_EQ(battle_file_exists(kField, 0, battles_folder()), 1);
    EXPECT_NE(path().find("pbembattle_Spring Campaign_"), std::string::npos);
    // The answer is 1 for the nation that is to act on the file and 0 for the one that wrote it.
    EXPECT_EQ(check_battle_file(kFrance, kField, 0, battles_folder()), 1) << "France is to act";
    EXPECT_EQ(check_battle_file(kAustria, kField, 0, battles_folder()), 0);
    // Puts the local battle, a unit and the step out of line with the file. Without this the
    // checks after the load would also pass if nothing had been read.
    battles[kField][0].morale[0] = 0.5f;
    unit_info[12].factors[FACTOR_INFANTRY][1] = 1;
    combat_step = STEP_ATTACKER;

    ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 0), BATTLE_FILE_READ);
    EXPECT_EQ(combat_step, 2);
    EXPECT_FLOAT_EQ(battles[kField][0].morale[0], 5.0f) << "the sender's battle record";
    EXPECT_EQ(unit_info[12].factors[FACTOR_INFANTRY][1], 20) << "the sender's unit records";
    EXPECT_EQ(battles[kField][0].round, 0) << "the day's chits are still to be picked";
}

TEST_F(BattleFileExchange, AFileIsTheLocalSeatsMoveOnlyInALandCombatPhase)
{
    // The fixture's phase type is 6. With 5 the file is there and intact, yet it is no move to
    // make now, and the answer is -2. A missing file gives -1 instead.
    game_context.game_definition.phase_defs[0].type = 5;
    EXPECT_EQ(check_battle_file(kFrance, kField, 0, battles_folder()), -2);
    EXPECT_EQ(check_battle_file(kFrance, kField, 1, battles_folder()), -1) << "no file for the other slot";
}

// Most of these change a field in the file's parts. Cut_in_units, cut_in_dice and bytes_after
// change the raw bytes instead, so the switch in the test leaves them to its default and they are
// handled after it.
enum class Spoil { sender_outside, sender_is_receiver, sequence, foreign_unit, changed_nation, other_turn,
                   cut_in_units, cut_in_dice, bytes_after, nan_morale, huge_morale, nan_morale_loss,
                   infinite_start_morale, day_99, winner_500, foreign_outflank_unit, picked_unit_9999,
                   factors_over_maximum, negative_factors };

struct RefusalCase {
    const char* what;
    Spoil spoil;
    int expected;
};

// The test library calls this to show a parameter, so a failing case is named by its description
// and not by a dump of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class RefusedBattleFile : public BattleFileExchange, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedBattleFile, IsRefusedAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    BattleFileParts p = parts();
    std::vector<char> data = signed_bytes();
    switch (c.spoil) {
    case Spoil::sender_outside: p.header.sender = kPrussia; break;
    case Spoil::sender_is_receiver: p.header.sender = kFrance; break;
    case Spoil::sequence: p.header.sequence = 5; break;
    case Spoil::other_turn: p.header.turn = 6; break;
    case Spoil::changed_nation: p.units.back().nation = kFrance; break;
    case Spoil::foreign_unit:
        // The unit is both listed in the battle and given a record, so the file agrees with
        // itself. It can be found out only by comparison with what the receiver knows about the
        // battle.
        p.battle.units[1][kOutsider] = 1;
        p.units.push_back(unit_info[kOutsider]);
        break;
    case Spoil::nan_morale: p.battle.morale[1] = std::numeric_limits<float>::quiet_NaN(); break;
    case Spoil::huge_morale: p.battle.morale[0] = 1e30f; break;
    case Spoil::nan_morale_loss: p.block.day_morale_loss[2][4] = std::numeric_limits<float>::quiet_NaN(); break;
    case Spoil::infinite_start_morale: p.block.start_morale[0] = std::numeric_limits<float>::infinity(); break;
    case Spoil::day_99: p.battle.day = 99; break;
    case Spoil::winner_500: p.battle.winner = 500; break;
    case Spoil::foreign_outflank_unit: p.battle.outflank_units[1][kOutsider] = 1; break;
    case Spoil::picked_unit_9999: p.block.picked_unit = 9999; break;
    case Spoil::factors_over_maximum:
        // Index 0 is the maximum and index 1 the present number of factors. The file gets one more
        // than the receiver's own maximum for that unit, the smallest excess there is.
        p.units.back().factors[FACTOR_INFANTRY][1] = static_cast<std::int8_t>(
            unit_info[p.units.back().id].factors[FACTOR_INFANTRY][0] + 1);
        break;
    case Spoil::negative_factors: p.units.front().factors[FACTOR_CAVALRY][1] = -3; break;
    default: break;
    }
    // Written in any case. The three raw changes below then replace this file with one made from
    // the untouched bytes taken at the start.
    write_parts(p);
    // Removes the dice and a further 100 bytes, so the file ends within the unit records. It is
    // signed again after the cut, which lets it get as far as the check of the units.
    if (c.spoil == Spoil::cut_in_units) write_signed({data.begin(), data.end() - sizeof(BATTLE_DICE) - 100});
    if (c.spoil == Spoil::cut_in_dice) write_signed({data.begin(), data.end() - 1});
    if (c.spoil == Spoil::bytes_after) {
        data.push_back(0);
        write_signed(data);
    }
    // Makes the local state differ from the file, so that even a load that was broken off halfway
    // would show in the comparisons.
    battles[kField][0].morale[0] = 0.5f;
    combat_step = STEP_ATTACKER;
    const BATTLE battle_before = battles[kField][0];
    const COMBAT_BLOCK block_before = combat_block;
    const auto units_before = unit_info;

    EXPECT_EQ(load_battle_file(kField, 0, battles_folder(), 1), c.expected) << c.what;
    EXPECT_EQ(std::memcmp(&battles[kField][0], &battle_before, sizeof(BATTLE)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&combat_block, &block_before, sizeof(COMBAT_BLOCK)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&unit_info, &units_before, sizeof unit_info), 0) << c.what;
    EXPECT_EQ(combat_step, STEP_ATTACKER) << c.what;
    EXPECT_STRNE(battle_file_refusal_text(c.expected), "") << c.what;
}

// The expected code tells how far the file got. A bad number in the battle record is reported as a
// bad battle, but one in the combat block, such as an infinite start morale or an impossible
// picked unit, comes back under the code for bad units.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, RefusedBattleFile,
    ::testing::Values(
        RefusalCase{"sent by a nation outside the battle", Spoil::sender_outside, BATTLE_FILE_WRONG_SENDER},
        RefusalCase{"sent by the nation that is to act on it", Spoil::sender_is_receiver, BATTLE_FILE_WRONG_SENDER},
        RefusalCase{"another sequence counter", Spoil::sequence, BATTLE_FILE_OUT_OF_SEQUENCE},
        RefusalCase{"written in another turn", Spoil::other_turn, BATTLE_FILE_BAD_HEADER},
        RefusalCase{"a unit the battle does not list", Spoil::foreign_unit, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"a unit record of another nation", Spoil::changed_nation, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"cut short in the unit records", Spoil::cut_in_units, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"cut short in the dice", Spoil::cut_in_dice, BATTLE_FILE_BAD_DICE},
        RefusalCase{"bytes after the dice", Spoil::bytes_after, BATTLE_FILE_BAD_DICE},
        RefusalCase{"a NaN morale", Spoil::nan_morale, BATTLE_FILE_BAD_BATTLE},
        RefusalCase{"a huge morale", Spoil::huge_morale, BATTLE_FILE_BAD_BATTLE},
        RefusalCase{"a NaN morale loss in the combat block", Spoil::nan_morale_loss, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"an infinite start morale", Spoil::infinite_start_morale, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"day 99", Spoil::day_99, BATTLE_FILE_BAD_BATTLE},
        RefusalCase{"a winner that is no nation", Spoil::winner_500, BATTLE_FILE_BAD_BATTLE},
        RefusalCase{"an outflanking unit the battle does not list", Spoil::foreign_outflank_unit,
                    BATTLE_FILE_BAD_BATTLE},
        RefusalCase{"a picked unit that is no unit", Spoil::picked_unit_9999, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"more factors than the unit's maximum", Spoil::factors_over_maximum, BATTLE_FILE_BAD_UNITS},
        RefusalCase{"negative factors", Spoil::negative_factors, BATTLE_FILE_BAD_UNITS}));

// Here the contents are those of a genuine file, and what is wrong lies in the signature, the
// format or the key. The cases above are the reverse: sound signatures over contents that do not
// fit.
enum class Forgery { another_seats_key, byte_changed, trailer_cut_off, older_version, seat_without_key };

struct ForgeryCase {
    const char* what;
    Forgery forgery;
    int expected;
    const char* message;  ///< what the click on the battle shows after "Could Not Load Battle!"
};

void PrintTo(const ForgeryCase& c, std::ostream* os) { *os << c.what; }

class ForgedBattleFile : public BattleFileExchange, public ::testing::WithParamInterface<ForgeryCase> {};

TEST_P(ForgedBattleFile, IsRefusedNamingTheSeatItClaimsAndChangesNothing)
{
    const ForgeryCase& c = GetParam();
    std::vector<char> data = bytes();
    switch (c.forgery) {
    // The body is exactly what Austria wrote and the header still names Austria, but the signature
    // is made with Prussia's key.
    case Forgery::another_seats_key: write_signed(signed_bytes(), kPrussia); break;
    case Forgery::byte_changed:
        // Flips a single bit and does not sign again, so the signature no longer matches the bytes
        // before it.
        data[sizeof(COMM_HEADER) + 1] ^= 0x01;  // a byte of the battle record
        write_bytes(data);
        break;
    // The header still claims the present format, which requires a signature. That is why this
    // counts as a bad signature and not as an unsigned file.
    case Forgery::trailer_cut_off: write_bytes(signed_bytes()); break;
    case Forgery::older_version: {
        std::vector<char> older = signed_bytes();
        // Format 0 in the header marks a file from before signatures. The trailer is missing here
        // as well, but the player is told about the version.
        const std::int32_t format = 0;
        std::memcpy(older.data() + offsetof(COMM_HEADER, format), &format, sizeof format);
        write_bytes(older);
        break;
    }
    case Forgery::seat_without_key:
        // Leaves the file alone and changes what the receiver holds: without Austria's key there
        // is nothing to check the signature against.
        std::memset(game_context.saved_game.seat_keys.public_key[kAustria], 0, kSeatPublicKeyBytes);
        break;
    }
    ScriptedSeam seam;
    RecordingMapWindow map;
    corps(33, kAustria, 1, {{FACTOR_INFANTRY, 4}});  // the defender has decisions to make
    ainfo[kField].battle_pending = 1;
    battles[kField][0].morale[0] = 0.5f;
    combat_step = STEP_ATTACKER;
    const BATTLE battle_before = battles[kField][0];
    const COMBAT_BLOCK block_before = combat_block;
    const auto units_before = unit_info;

    // The refusal is tried twice, through a click on the map, which has to show the message once,
    // and then by a direct load, which returns the code. Neither may change anything, so the
    // copies are compared after both.
    EXPECT_TRUE(start_battle_from_map(map, kField)) << c.what;
    EXPECT_EQ(seam.count_messages(std::string("Could Not Load Battle!\n") + c.message), 1) << c.what;
    EXPECT_EQ(load_battle_file(kField, 0, battles_folder(), 1), c.expected) << c.what;
    EXPECT_EQ(std::memcmp(&battles[kField][0], &battle_before, sizeof(BATTLE)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&combat_block, &block_before, sizeof(COMBAT_BLOCK)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&unit_info, &units_before, sizeof unit_info), 0) << c.what;
    EXPECT_EQ(combat_step, STEP_ATTACKER) << c.what;
}

// Shared by three of the cases. A wrong key, a changed byte and a missing trailer look alike to
// the receiver, so the player is told the same.
constexpr const char* kNotAustriasSignature =
    "Battle File Refused! It Claims To Be From Austria But Is Not Signed By Austria's Seat!";

INSTANTIATE_TEST_SUITE_P(
    Forged, ForgedBattleFile,
    ::testing::Values(
        ForgeryCase{"signed with another seat's key", Forgery::another_seats_key, BATTLE_FILE_BAD_SIGNATURE,
                    kNotAustriasSignature},
        ForgeryCase{"a byte changed in transit", Forgery::byte_changed, BATTLE_FILE_BAD_SIGNATURE,
                    kNotAustriasSignature},
        ForgeryCase{"its trailer cut off", Forgery::trailer_cut_off, BATTLE_FILE_BAD_SIGNATURE,
                    kNotAustriasSignature},
        ForgeryCase{"of the older version, without a trailer", Forgery::older_version, BATTLE_FILE_UNSIGNED,
                    "Battle File Refused! It Claims To Be From Austria But Is Of An Older Version, Unsigned: Every "
                    "Player Must Use The Same Version!"},
        ForgeryCase{"from a seat whose key this game does not hold", Forgery::seat_without_key,
                    BATTLE_FILE_NO_SEAT_KEY,
                    "Battle File Refused! It Claims To Be From Austria, Whose Seat Key This Game Does Not Hold "
                    "Yet!"}));

TEST_F(BattleFileExchange, AUnitRecordBringsOnlyItsFactorsNeverItsPlaceLinksOrClass)
{
    BattleFileParts p = parts();
    COUNTER& sent = p.units.front();
    const int unit = sent.id;
    const COUNTER before = unit_info[unit];
    // From here on, place, links, class, movement and the maximum are given values that would do
    // harm if they were taken over. The file is not refused for them, as they are simply not used.
    sent.area = 9999;
    sent.slot = 3;
    sent.carrier = 7;
    sent.cargo[0] = 12;
    sent.leader_link = 40;
    sent.class_index = 99;
    sent.movement_points = 100;
    sent.factors[FACTOR_INFANTRY][0] = 120;
    // One below the unit's own maximum, so it is a permitted value and the one change that has to
    // arrive.
    sent.factors[FACTOR_INFANTRY][1] = static_cast<std::int8_t>(before.factors[FACTOR_INFANTRY][0] - 1);
    p.battle.area = 9999;
    write_parts(p);

    ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 0), BATTLE_FILE_READ);
    // Compares the whole record with the old one plus that single factor, so a change to any other
    // field would be noticed, including ones not altered above.
    COUNTER expected = before;
    expected.factors[FACTOR_INFANTRY][1] = sent.factors[FACTOR_INFANTRY][1];
    EXPECT_EQ(std::memcmp(&unit_info[unit], &expected, sizeof expected), 0);
    // The battle's place likewise comes from where the receiver keeps it and not from the 9999 in
    // the file.
    EXPECT_EQ(battles[kField][0].area, kField);
    EXPECT_EQ(battles[kField][0].slot, 0);
}

TEST_F(BattleFileExchange, AClickOnTheBattleRefusesAForeignFileInTheGamesWords)
{
    ScriptedSeam seam;
    RecordingMapWindow map;
    BattleFileParts p = parts();
    // Writing the parts signs them for Prussia, the seat now named, so the signature holds. The
    // file is refused because Prussia does not fight in this battle.
    p.header.sender = kPrussia;
    write_parts(p);
    corps(33, kAustria, 1, {{FACTOR_INFANTRY, 4}});  // the defender has decisions to make
    ainfo[kField].battle_pending = 1;
    EXPECT_TRUE(start_battle_from_map(map, kField)) << "the click ends here";
    EXPECT_EQ(seam.count_messages("Could Not Load Battle!\nBattle File Was Not Sent By Your Opponent In This Battle!"),
              1);
    EXPECT_EQ(ainfo[kField].battle_pending, 1) << "the battle waits for the right file";
}

TEST_F(BattleFileExchange, ABattleFileWrittenOnAFullDiskLeavesThePreviousFile)
{
    const std::vector<char> previous = bytes();
    seat(kAustria);
    // Step 3 makes the new file differ from the one written at step 2, so a replaced file could
    // not pass for the old one.
    combat_step = STEP_DEFENDER;
    int result = 0;
    {
        // Allows half the size the file needs, so the write fails partway. The limit ends with the
        // block, before the files are read and counted.
        const FileSizeLimit full_disk(previous.size() / 2);
        result = write_battle_file(kField, 0, kFrance, 3, battles_folder());
    }
    EXPECT_LT(result, 0);
    EXPECT_EQ(bytes(), previous);
    int files = 0;
    // The folder held one file before, and a leftover from the failed write would make it two.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path()).parent_path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left";
}

TEST_F(BattleFileExchange, AFolderInPlaceOfTheBattleFileCannotBeLoaded)
{
    std::filesystem::remove(path());
    // A folder now has the very name the battle file should have. The path exists, but it must
    // count as not opened and not as a file with a bad header.
    std::filesystem::create_directories(path());
    EXPECT_EQ(load_battle_file(kField, 0, battles_folder(), 0), BATTLE_FILE_NOT_OPENED);
    EXPECT_STREQ(battle_file_refusal_text(BATTLE_FILE_NOT_OPENED), "Could Not Load Battle!");
}

TEST_F(BattleFileExchange, AChosenFileIsTakenOnlyForTheAwaitedBattle)
{
    // Another battle is awaited: the file of this one changes nothing.
    const BATTLE battle_before = battles[kField][0];
    // The same file is refused for slot 1 and for Vienna and accepted in the last line for its own
    // place, which shows that nothing but the awaited battle was in the way.
    EXPECT_EQ(load_chosen_battle_file(kField, 1, path(), 0), BATTLE_FILE_BAD_HEADER);
    EXPECT_EQ(load_chosen_battle_file(kVienna, 0, path(), 0), BATTLE_FILE_BAD_HEADER);
    EXPECT_EQ(std::memcmp(&battles[kField][0], &battle_before, sizeof(BATTLE)), 0);
    EXPECT_EQ(load_chosen_battle_file(kField, 0, path(), 0), BATTLE_FILE_READ);
}

TEST_F(BattleFileExchange, AFileShorterThanItsHeaderIsRefused)
{
    write_bytes({'x', 'y'});
    // Two bytes cannot hold a header, so the load calls it a bad header and the check answers -2.
    // Once the file is removed, the load reports that it could not be opened.
    EXPECT_EQ(load_battle_file(kField, 0, battles_folder(), 0), BATTLE_FILE_BAD_HEADER);
    EXPECT_EQ(check_battle_file(kFrance, kField, 0, battles_folder()), -2);
    std::filesystem::remove(path());
    EXPECT_EQ(load_battle_file(kField, 0, battles_folder(), 0), BATTLE_FILE_NOT_OPENED);
    EXPECT_EQ(battle_file_exists(kField, 0, battles_folder()), 0);
}

TEST_F(BattleFileExchange, APurgeOfEarlierTurnsDeletesOnlyThisGamesOlderFiles)
{
    const std::filesystem::path folder_path = std::filesystem::path(path()).parent_path();
    const std::filesystem::path other_game = folder_path / "pbembattle_Winter War_Field0.battle";
    const std::filesystem::path unreadable = folder_path / "pbembattle_Spring Campaign_Broken0.battle";
    // A plain copy, so its header still names this game and this turn. Only the file name sets it
    // apart, and that has to be enough to spare it.
    std::filesystem::copy_file(path(), other_game);
    std::ofstream(unreadable, std::ios::binary) << "xy";

    EXPECT_EQ(purge_battle_files(-1, -1, battles_folder()), 0) << "the file is of this turn";
    EXPECT_EQ(battle_file_exists(kField, 0, battles_folder()), 1);

    // The file was written in turn 7, so moving on to turn 8 makes it an earlier one. Of the three
    // files in the folder a single one is deleted.
    game_state.turn = 8;
    EXPECT_EQ(purge_battle_files(-1, -1, battles_folder()), 1);
    EXPECT_EQ(battle_file_exists(kField, 0, battles_folder()), 0);
    EXPECT_TRUE(std::filesystem::exists(other_game)) << "another game's file is not this game's to delete";
    EXPECT_TRUE(std::filesystem::exists(unreadable)) << "a file whose header cannot be read is left alone";
}

TEST_F(BattleFileExchange, ASeatThatLoadsAHandOverTwiceIsReportedByItsNextFile)
{
    set_text(player_info[kFrance].name, "Marie");
    // Loads the same hand-over two times, as a player might who wants another try at the dice.
    // Both loads succeed: the repetition is counted, not prevented.
    ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 1), BATTLE_FILE_READ);
    ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 1), BATTLE_FILE_READ);
    EXPECT_EQ(game_context.communication.loaded_battle_step, 2) << "the step of the hand-over France answers";

    ASSERT_EQ(write_battle_file(kField, 0, kAustria, 3, battles_folder()), 1);
    // The count travels to the opponent in the header's version field of the answer.
    EXPECT_EQ(parts().header.version, 2) << "France's answer carries how often it loaded the hand-over";
    seat(kAustria);
    ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 1), BATTLE_FILE_READ);
    ASSERT_FALSE(headline_log().headlines.empty());
    // Only the end of the line is compared, since a headline may begin with other text. The report
    // appears on Austria's side, when it loads France's answer.
    EXPECT_TRUE(headline_log().headlines.back().ends_with("Marie Loaded Battle 2 Times!"))
        << headline_log().headlines.back();
}

TEST_F(BattleFileExchange, HandOversAtOneStepOfTwoRoundsAreEachLoadedOnce)
{
    for (int round = 1; round <= 2; ++round) {
        seat(kAustria);
        // The step is 5 both times and only the round differs. A count kept by step alone would
        // reach 2 here and accuse a player who loaded each file once.
        battles[kField][0].round = round;
        ASSERT_EQ(write_battle_file(kField, 0, kFrance, 5, battles_folder()), 1);
        seat(kFrance);
        ASSERT_EQ(load_battle_file(kField, 0, battles_folder(), 1), BATTLE_FILE_READ);
    }
    ASSERT_EQ(write_battle_file(kField, 0, kAustria, 6, battles_folder()), 1);
    EXPECT_EQ(parts().header.version, 1) << "France loaded the second round's hand-over once";
}

// The battle as France's machine knows it before Austria's file arrives:
// none at all, the units standing in the area.
class ScannedBattleFile : public BattleFileExchange {
protected:
    // Runs after the base constructor, so Austria's file is already on disk when the battle is
    // wiped. The units stay where they are, which the scan needs in order to accept the file's
    // records.
    ScannedBattleFile()
    {
        clear_battle(kField, 0);
        ainfo[kField].battle_pending = 0;
        combat_step = 0;
    }
};

TEST_F(ScannedBattleFile, SetsUpTheBattleOfAFileOfThisGameAndGoesOnAtItsStep)
{
    // Receives the areas of the battles that were set up for the local nation, and the return
    // value is their number.
    std::vector<int> areas;
    EXPECT_EQ(scan_battle_files(&areas), 1);
    EXPECT_EQ(areas, (std::vector<int>{kField}));
    const BATTLE& b = battles[kField][0];
    EXPECT_TRUE(b.in_use());
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kAustria);
    EXPECT_EQ(b.units[1][12], 2) << "Austria's corps from the file";
    EXPECT_FLOAT_EQ(b.morale[0], 5.0f);
    EXPECT_EQ(ainfo[kField].battle_pending, 1);
    EXPECT_EQ(combat_step, 2);
    // Taking up an arrived file is not the player's own load, so it must not add to the count that
    // is reported to the opponent.
    EXPECT_EQ(get_load_count(running_game_load_key(kFrance)), 0) << "the scan counts no load";
}

// Every press on the map first takes up the battle files that arrived: the
// battle is set up and its area outlined, before the press is read.
TEST_F(ScannedBattleFile, AMapPressSetsUpTheArrivedBattleAndOutlinesItsArea)
{
    game_state.in_progress = 1;
    RecordingMapWindow window;
    map_press(window, MAP_BUTTON_RIGHT, 0, 0);
    EXPECT_TRUE(battles[kField][0].in_use());
    EXPECT_EQ(ainfo[kField].battle_pending, 1);
    ASSERT_FALSE(window.calls.empty());
    // The outline has to be the first thing the window is asked to do, and the count below shows
    // that it is drawn once and not again for the same press.
    EXPECT_EQ(window.calls.front(), "battle outline " + std::to_string(kField));
    EXPECT_EQ(window.count("battle outline " + std::to_string(kField)), 1);
}

TEST_F(ScannedBattleFile, NamesTheBattlesOwnPlaceInItsRecord)
{
    // Leaves a wrong place in the emptied record. The scan has to write the right one, area kField
    // and slot 0, and must not rely on what was there.
    battles[kField][0].area = 0;
    battles[kField][0].slot = 1;
    ASSERT_EQ(scan_battle_files(), 1);
    EXPECT_EQ(battles[kField][0].area, kField) << "the battle's steps find its record by its place";
    EXPECT_EQ(battles[kField][0].slot, 0);
}

TEST_F(ScannedBattleFile, PassesOverAFileOfAnotherGameUnderThisGamesName)
{
    BattleFileParts p = parts();
    // The file keeps its name on disk, which still fits this game. The game named in the header is
    // what gives it away.
    std::snprintf(p.header.game_name, sizeof p.header.game_name, "%s", "Winter War");
    write_parts(p);
    EXPECT_EQ(scan_battle_files(), 0);
    EXPECT_FALSE(battles[kField][0].in_use());
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
}

TEST_F(ScannedBattleFile, PassesOverAFileNotSignedByTheSeatItClaims)
{
    // An intact file signed by Prussia while its header says Austria. The scan skips it without
    // setting up anything, just as a load would refuse it.
    write_signed(signed_bytes(), kPrussia);
    EXPECT_EQ(scan_battle_files(), 0);
    EXPECT_FALSE(battles[kField][0].in_use());
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
}

TEST_F(ScannedBattleFile, LeavesTheBattleAsItWasWhenTheFileBringsAUnitFromElsewhere)
{
    BattleFileParts p = parts();
    // The outsider is listed and has a record, so the file is consistent in itself. Here the
    // receiver has no battle of its own to compare with, and what betrays the unit is that it
    // stands in Vienna and not at kField.
    p.battle.units[1][kOutsider] = 1;
    p.units.push_back(unit_info[kOutsider]);
    write_parts(p);
    const BATTLE before = battles[kField][0];
    EXPECT_EQ(scan_battle_files(), 0);
    // The emptied record has to be back to the last byte, with no trace of the attempt, and the
    // area must not be marked as having a battle.
    EXPECT_EQ(std::memcmp(&battles[kField][0], &before, sizeof before), 0);
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
    EXPECT_EQ(combat_step, 0);
}

TEST_F(ScannedBattleFile, SetsUpABattleTheLocalNationDoesNotFightWithoutCountingIt)
{
    // Makes Prussia the local seat, a nation on neither side. The battle is still set up so that
    // this machine knows of it, but it is left out of both the count and the list of areas.
    player_info[kFrance].type = PLAYER_TYPE_EMAIL_CLIENT;
    player_info[kPrussia].type = PLAYER_TYPE_EMAIL_HOST;
    std::vector<int> areas;
    EXPECT_EQ(scan_battle_files(&areas), 0);
    EXPECT_TRUE(areas.empty());
    EXPECT_TRUE(battles[kField][0].in_use());
}

constexpr int kAttacker = 0;  // France, as the fixture places it
constexpr int kDefender = 6;  // Austria

// Who acts after a click moved a battle of two human seats from one step to
// the next.
struct ActingCase {
    int from;
    int to;
    int expected;  ///< the nation handed the battle, -1 none
};

void PrintTo(const ActingCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class BattleActingNation : public BattleFileExchange, public ::testing::WithParamInterface<ActingCase> {};

TEST_P(BattleActingNation, IsTheOtherSideOnlyWhenTheStepChangesHands)
{
    EXPECT_EQ(get_battle_acting_nation(kField, 0, GetParam().from, GetParam().to), GetParam().expected);
}

// The answer depends on both steps and not on the new one alone: going to step 4 hands the battle
// to the defender when it comes from 2, but to nobody when it comes from 3. An answer of -1 means
// that the same seat goes on and no file has to be sent.
INSTANTIATE_TEST_SUITE_P(
    Steps, BattleActingNation,
    ::testing::Values(ActingCase{0, 1, kDefender}, ActingCase{1, 2, kAttacker}, ActingCase{2, 4, kDefender},
                      ActingCase{4, 5, -1}, ActingCase{4, 6, kDefender}, ActingCase{3, 4, -1},
                      ActingCase{5, 6, kDefender}, ActingCase{8, 9, kAttacker}, ActingCase{9, 10, kDefender},
                      ActingCase{10, 11, -1}, ActingCase{11, 0, -1}, ActingCase{5, 7, -1}));

TEST_F(BattleFileExchange, ABattleWithAComputerSideIsNeverHandedOver)
{
    player_info[kAustria].type = PLAYER_TYPE_MED_AI;
    // With two human seats these same moves, 0 to 1 and 1 to 2, go to the defender and to the
    // attacker. With a computer on one side both stay on this machine.
    EXPECT_EQ(get_battle_acting_nation(kField, 0, 0, 1), -1);
    EXPECT_EQ(get_battle_acting_nation(kField, 0, 1, 2), -1);
}

}  // namespace
}  // namespace ardensk
