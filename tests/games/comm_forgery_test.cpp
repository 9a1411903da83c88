// Forged and damaged turn files: each is refused whole with the message
// that says why, and the receiving machine's game stays exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/queries/phase_codes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/minicode/minicode_buffers.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// How a case forges France's honest turn file, staged or as raw bytes.
using Forge = void (*)(CommFile& file);

struct ForgeryCase {
    const char* name;
    Forge forge;            ///< changes the staged file, nullptr for none
    std::size_t cut_bytes;  ///< bytes cut from the end of the written file
    const char* message;    ///< the start of the message shown
};

void PrintTo(const ForgeryCase& c, std::ostream* os) { *os << c.name; }

void forged_sender(CommFile& f) { f.header.sender = kCommSpain; }
void skipped_sequence(CommFile& f) { f.header.sequence = 4; }
void past_phase(CommFile& f) { f.header.phase = kNavalMoveIndex; }
void forged_marker(CommFile& f) { f.header.admin_marker = 0x5eed; }
void other_game(CommFile& f) { set_text(f.header.game_name, "Another Game"); }
void other_version(CommFile& f) { f.header.version = 12705; }
void area_out_of_range(CommFile& f) { f.areas[0].id = 900; }
void unit_out_of_range(CommFile& f) { f.units[0].id = 600; }
void box_out_of_range(CommFile& f) { f.units[0].slot = 40; }
void nationless_unit_on_the_map(CommFile& f) { f.units[0].nation = -1; }
void nationless_unit_in_the_pool(CommFile& f)
{
    f.units[0].nation = -1;
    f.units[0].area = LOCATION_FORCE_POOL;
    f.units[0].slot = LOCATION_FORCE_POOL;
}
void deleted_unit_out_of_range(CommFile& f)
{
    f.units[0].id = -1;
    set_text(f.units[0].name, "999");
}
void nation_out_of_range(CommFile& f) { f.nations[0].id = 100; }
void sender_out_of_range(CommFile& f) { f.header.sender = 10; }
void command_for_no_seat(CommFile& f)
{
    f.minicode[0].kind = 22;
    f.minicode[0].arg[0] = 12;
}
void battle_slot_out_of_range(CommFile& f)
{
    f.header.has_battle = 1;
    f.battle[0].area = kCommParis;
    f.battle[0].slot = 2;
    f.battle[0].attacker = kCommFrance;
}
void british_corps_taken(CommFile& f)
{
    f.units[0] = unit_info[kCommBritishCorps];
    f.units[0].nation = kCommFrance;
}
void british_corps_strengthened(CommFile& f)
{
    f.units[0] = unit_info[kCommBritishCorps];
    f.units[0].factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 20;
}
void british_money(CommFile& f)
{
    f.nations[0] = nation_info[kCommBritain];
    f.nations[0].money += 100;
}
void british_seat(CommFile& f)
{
    f.header.player_count = 1;
    f.players[0] = player_info[kCommBritain];
    set_text(f.players[0].name, "Thief");
    f.players[0].reserved_26[0] = kCommBritain + 1;
}
void london_taken(CommFile& f)
{
    f.header.area_count = 1;
    f.areas[0] = ainfo[kCommLondon];
    f.areas[0].controller = kCommFrance;
}
void london_city_taken(CommFile& f)
{
    f.header.area_count = 1;
    f.areas[0] = ainfo[kCommLondon];
    f.areas[0].city_controller = kCommFrance;
}
void british_corps_strengthened_and_paired(CommFile& f)
{
    british_corps_strengthened(f);
    f.units[0].battle_state = 1;
}
void too_many_units(CommFile& f) { f.header.unit_count = kUnitCount + 1; }
void too_many_headlines(CommFile& f) { f.header.param2 = kTurnHeadlineCount + 1; }
void too_many_commands(CommFile& f) { f.header.minicode_count = kCommMinicodeCapacity + 1; }
void two_battles(CommFile& f) { f.header.has_battle = 2; }
void negative_count(CommFile& f) { f.header.area_count = -1; }
void more_units_announced(CommFile& f) { ++f.header.unit_count; }

class Forgeries : public CommTest, public ::testing::WithParamInterface<ForgeryCase> {
protected:
    // France's honest file: its money, its corps and its minor's corps, a
    // command, and the log line of its part.
    std::string honest_file()
    {
        nation_info[kCommFrance].money -= 5;
        mark_nation_changed(kCommFrance);
        unit_info[kCommFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
        mark_unit_changed(kCommFrenchCorps);
        mark_area_changed(kCommParis);
        MinicodeCommand text;
        text.kind = 22;
        text.arg[0] = kCommFrance;
        text.text = "Honest";
        mc_add(kCommFrance, text);
        return write_turn_file(kCommFrance);
    }
};

TEST_P(Forgeries, AreRefusedWithTheirMessageAndChangeNothing)
{
    const ForgeryCase& c = GetParam();
    const std::string path = honest_file();
    ASSERT_FALSE(path.empty());
    if (c.forge != nullptr) {
        auto staged = read_staged(path);
        ASSERT_NE(staged, nullptr);
        c.forge(*staged);
        write_staged(path, *staged);
    }
    if (c.cut_bytes != 0) truncate_file(path, std::filesystem::file_size(resolve_game_path(path)) - c.cut_bytes);

    become_machine(kCommBritain);
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    ASSERT_EQ(seam.messages.size(), 1U);
    EXPECT_EQ(seam.messages[0].text.rfind(c.message, 0), 0U) << seam.messages[0].text;
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

constexpr const char* kForeign = "Turn File Refused! It Changes What";
constexpr const char* kOutOfRange = "Turn File Refused! A Record Lies Outside Its Table";
constexpr const char* kDamaged = "Turn File Is Damaged Or Incomplete!";
constexpr const char* kSequence = "File Is Out Of Sequence!";

INSTANTIATE_TEST_SUITE_P(
    Cases, Forgeries,
    ::testing::Values(
        ForgeryCase{"ForgedSender", &forged_sender, 0, "Turn File Refused! It Changes What Spain Neither"},
        ForgeryCase{"SkippedSequence", &skipped_sequence, 0, kSequence},
        ForgeryCase{"ReplayedFromAPastPhase", &past_phase, 0, kSequence},
        ForgeryCase{"ForgedAdminMarker", &forged_marker, 0, "Turn File Refused! Its Administrator Seal"},
        ForgeryCase{"OtherGame", &other_game, 0, "Turn File Refused! It Belongs To Another Game!"},
        ForgeryCase{"OtherVersion", &other_version, 0, "Version Problem! Turn File Is From V1.27.05"},
        ForgeryCase{"AreaOutOfRange", &area_out_of_range, 0, kOutOfRange},
        ForgeryCase{"UnitOutOfRange", &unit_out_of_range, 0, kOutOfRange},
        ForgeryCase{"BoxOutOfRange", &box_out_of_range, 0, kOutOfRange},
        ForgeryCase{"NationlessUnitOnTheMap", &nationless_unit_on_the_map, 0, kOutOfRange},
        ForgeryCase{"NationlessUnitInTheForcePool", &nationless_unit_in_the_pool, 0, kOutOfRange},
        ForgeryCase{"DeletedUnitOutOfRange", &deleted_unit_out_of_range, 0, kOutOfRange},
        ForgeryCase{"NationOutOfRange", &nation_out_of_range, 0, kOutOfRange},
        ForgeryCase{"SenderOutOfRange", &sender_out_of_range, 0, kOutOfRange},
        ForgeryCase{"CommandForNoSeat", &command_for_no_seat, 0, kOutOfRange},
        ForgeryCase{"BattleSlotOutOfRange", &battle_slot_out_of_range, 0, kOutOfRange},
        ForgeryCase{"AnotherNationsUnitTaken", &british_corps_taken, 0, kForeign},
        ForgeryCase{"AnotherNationsUnitStrengthened", &british_corps_strengthened, 0, kForeign},
        ForgeryCase{"AnotherNationsMoney", &british_money, 0, kForeign},
        ForgeryCase{"AnotherSeatsName", &british_seat, 0, kForeign},
        ForgeryCase{"AnotherNationsAreaTakenInPeace", &london_taken, 0, kForeign},
        ForgeryCase{"AnotherNationsCityTakenInPeace", &london_city_taken, 0, kForeign},
        ForgeryCase{"AnotherNationsUnitStrengthenedAndPaired", &british_corps_strengthened_and_paired, 0, kForeign},
        ForgeryCase{"TooManyUnits", &too_many_units, 0, kOutOfRange},
        ForgeryCase{"TooManyTurnHeadlines", &too_many_headlines, 0, kOutOfRange},
        ForgeryCase{"TooManyCommands", &too_many_commands, 0, kOutOfRange},
        ForgeryCase{"TwoBattles", &two_battles, 0, kOutOfRange},
        ForgeryCase{"NegativeCount", &negative_count, 0, kOutOfRange},
        ForgeryCase{"MoreUnitsAnnouncedThanHeld", &more_units_announced, sizeof(COUNTER), kDamaged},
        ForgeryCase{"Truncated", nullptr, 10, kDamaged}));

TEST_F(Forgeries, AHostsFileChangedAfterItsSealIsRefused)
{
    game_context.communication.comm_admin_override = 1;
    const std::string path = honest_file();
    ASSERT_FALSE(path.empty());
    ASSERT_NE(comm_header.admin_marker, 0);
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    staged->nations[0].money += 1000;
    write_staged(path, *staged);

    become_machine(kCommBritain);
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_EQ(seam.count_messages("Turn File Refused! Its Administrator Seal Is Not The Game Host's!"), 1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ardensk
