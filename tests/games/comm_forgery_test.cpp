// Forged and damaged turn files: each is refused whole with the message
// that says why, and the receiving machine's game stays exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "model/queries/phase_codes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/areas/area_placement.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/nations/nation_codes.h"
#include "model/queries/play_order.h"
#include "rules/units/unit_counters.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// How a case forges France's honest turn file, staged or as raw bytes.
using Forge = void (*)(CommFile& file);

// One row of the refusal table. The staged edit and the cut are independent steps: a row may use
// either or both, and the edit is always written to disk before the cut is made.
struct ForgeryCase {
    const char* name;
    Forge forge;            ///< changes the staged file, nullptr for none
    // Zero leaves the length alone. The cut is measured on the file as rewritten by the forge, not
    // on the honest one.
    std::size_t cut_bytes;  ///< bytes cut from the end of the written file
    // Compared as a prefix, so a row can stop before the part of the text that names a particular
    // record or nation.
    const char* message;    ///< the start of the message shown
};

// GoogleTest finds this overload through the type's namespace and prints the case name on failure.
// Without it the struct would be shown as raw bytes.
void PrintTo(const ForgeryCase& c, std::ostream* os) { *os << c.name; }

// The records stay France's while the header names Spain, so the expected refusal is about what
// Spain may change, not about the header itself.
void forged_sender(CommFile& f) { f.header.sender = kCommSpain; }
void skipped_sequence(CommFile& f) { f.header.sequence = 4; }
// Only the phase goes back and the sequence number is kept, yet the expected message is the same
// as for a skipped sequence number.
void past_phase(CommFile& f) { f.header.phase = kNavalMoveIndex; }
void forged_marker(CommFile& f) { f.header.admin_marker = 0x5eed; }
void other_game(CommFile& f) { set_text(f.header.game_name, "Another Game"); }
// The number packs the version as decimal digits: 12705 is shown as V1.27.05 in the expected
// message.
void other_version(CommFile& f) { f.header.version = 12705; }
void area_out_of_range(CommFile& f) { f.areas[0].id = 900; }
void unit_out_of_range(CommFile& f) { f.units[0].id = 600; }
void box_out_of_range(CommFile& f) { f.units[0].slot = 40; }
// The unit keeps the area and box France wrote, so the missing nation is the one thing wrong with
// the record.
void nationless_unit_on_the_map(CommFile& f) { f.units[0].nation = -1; }
// The same missing nation, with area and box both set to the force pool. Being off the map does
// not excuse a record without an owner.
void nationless_unit_in_the_pool(CommFile& f)
{
    f.units[0].nation = -1;
    f.units[0].area = LOCATION_FORCE_POOL;
    f.units[0].slot = LOCATION_FORCE_POOL;
}
// A deleted unit's record has id -1 and carries its number as text in the name, so a check on the
// id alone would not notice that 999 lies outside the unit table.
void deleted_unit_out_of_range(CommFile& f)
{
    f.units[0].id = -1;
    set_text(f.units[0].name, "999");
}
void nation_out_of_range(CommFile& f) { f.nations[0].id = 100; }
void sender_out_of_range(CommFile& f) { f.header.sender = 10; }
// Same kind of command as the one honest_file() queues, where arg[0] holds France's number. Here
// it holds 12, which is no seat.
void command_for_no_seat(CommFile& f)
{
    f.minicode[0].kind = 22;
    f.minicode[0].arg[0] = 12;
}
// Area and nation are valid on purpose, so the slot is the only value left to refuse. has_battle
// must be 1 for the file to announce the block at all.
void battle_slot_out_of_range(CommFile& f)
{
    f.header.has_battle = 1;
    f.battle[0].area = kCommParis;
    f.battle[0].slot = 2;
    f.battle[0].attacker = kCommFrance;
}
// The first unit record is replaced rather than a new one added, so the header's unit count still
// matches and the refusal can come only from whose unit it is.
void british_corps_taken(CommFile& f)
{
    f.units[0] = unit_info[kCommBritishCorps];
    f.units[0].nation = kCommFrance;
}
// The nation stays British here, unlike in british_corps_taken(). A stronger unit left with its
// owner is still a change France may not make.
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
// The count is set to 1 so that the header announces the planted seat record. The record starts as
// a copy of Great Britain's own, which leaves the name as the main change.
void british_seat(CommFile& f)
{
    f.header.player_count = 1;
    f.players[0] = player_info[kCommBritain];
    set_text(f.players[0].name, "Thief");
    f.players[0].reserved_26[0] = kCommBritain + 1;
}
// Nothing in this suite puts the two nations at war, as at_war() does for HostileFiles, so a
// change of control is refused as foreign whatever units stand there.
void london_taken(CommFile& f)
{
    f.header.area_count = 1;
    f.areas[0] = ainfo[kCommLondon];
    f.areas[0].controller = kCommFrance;
}
// The city has a controller of its own beside the area's. With the area's left British, a check of
// the area's controller alone would miss this.
void london_city_taken(CommFile& f)
{
    f.header.area_count = 1;
    f.areas[0] = ainfo[kCommLondon];
    f.areas[0].city_controller = kCommFrance;
}
// A battle state on the unit must not open the way for other changes: the raised maximum is still
// refused when the unit looks paired for battle.
void british_corps_strengthened_and_paired(CommFile& f)
{
    british_corps_strengthened(f);
    f.units[0].battle_state = 1;
}
// Each count here goes one past its capacity, the smallest excess, so a bound written with the
// wrong comparison would show up.
void too_many_units(CommFile& f) { f.header.unit_count = kUnitCount + 1; }
void too_many_headlines(CommFile& f) { f.header.param2 = kTurnHeadlineCount + 1; }
void too_many_commands(CommFile& f) { f.header.minicode_count = kCommMinicodeCapacity + 1; }
// has_battle acts as a count of zero or one, so 2 is refused as out of range and not read as
// merely true.
void two_battles(CommFile& f) { f.header.has_battle = 2; }
void negative_count(CommFile& f) { f.header.area_count = -1; }
// Used together with a cut of sizeof(COUNTER). If the honest file holds n units, the header then
// announces n + 1, and the cut removes as many bytes as the extra record takes, so the content
// falls one record short of the header.
void more_units_announced(CommFile& f) { ++f.header.unit_count; }

// Serves both the table-driven test and a plain TEST_F. GetParam() is valid only in the former, so
// honest_file() must not call it.
class Forgeries : public CommTest, public ::testing::WithParamInterface<ForgeryCase> {
protected:
    // France's honest file: its money, its corps and its minor's corps, a
    // command, and the log line of its part.
    std::string honest_file()
    {
        // The edits below give the file at least one nation, unit, area and command. The forges
        // overwrite element 0 of those arrays, so dropping an edit or its mark here could leave a
        // forge with no record to change.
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
        // An empty path means the write failed, which is why the callers assert on it before going
        // on.
        return write_turn_file(kCommFrance);
    }
};

// The file is written as France, altered on disk, then read as Great Britain. A refusal has three
// parts: the result -1, exactly one message, and no difference in the game's state.
TEST_P(Forgeries, AreRefusedWithTheirMessageAndChangeNothing)
{
    const ForgeryCase& c = GetParam();
    const std::string path = honest_file();
    ASSERT_FALSE(path.empty());
    if (c.forge != nullptr) {
        // Rows without a forge skip this round trip, so a plain truncation works on the exact
        // bytes the writer produced.
        auto staged = read_staged(path);
        ASSERT_NE(staged, nullptr);
        c.forge(*staged);
        write_staged(path, *staged);
    }
    // The standard library needs the resolved path to measure the size, while truncate_file() is
    // given the game path. For the Truncated row the new length is the written size minus 10.
    if (c.cut_bytes != 0) truncate_file(path, std::filesystem::file_size(resolve_game_path(path)) - c.cut_bytes);

    // The switch must come before the snapshot. Taken earlier, the snapshot would hold France's
    // state and the change of machine itself would count as a difference.
    become_machine(kCommBritain);
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    // Asserted rather than expected, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(seam.messages.size(), 1U);
    // rfind() with position 0 can match only at the start, so a result of 0 means the message
    // begins with the expected text.
    EXPECT_EQ(seam.messages[0].text.rfind(c.message, 0), 0U) << seam.messages[0].text;
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

constexpr const char* kForeign = "Turn File Refused! It Changes What";
constexpr const char* kOutOfRange = "Turn File Refused! A Record Lies Outside Its Table";
constexpr const char* kDamaged = "Turn File Is Damaged Or Incomplete!";
constexpr const char* kSequence = "File Is Out Of Sequence!";

// No name generator is given, so GoogleTest numbers the cases by position. Adding a row in the
// middle shifts the numbers of those after it, and the case name appears only through PrintTo().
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

// Unlike the ForgedAdminMarker row, where the marker itself is invented, the marker here is the
// one the writer made and the content changes underneath it. The seal must therefore depend on the
// records, not just be present.
TEST_F(Forgeries, AHostsFileChangedAfterItsSealIsRefused)
{
    // Has to be set before honest_file() writes, since the marker is put in the header at that
    // time.
    game_context.communication.comm_admin_override = 1;
    const std::string path = honest_file();
    ASSERT_FALSE(path.empty());
    // Guards the premise: with a marker of 0 the file would carry no seal, and the test would
    // prove nothing about sealed content.
    ASSERT_NE(comm_header.admin_marker, 0);
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    // The marker is not computed again after this edit, so it still stands for the old amount.
    staged->nations[0].money += 1000;
    write_staged(path, *staged);

    become_machine(kCommBritain);
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_EQ(seam.count_messages("Turn File Refused! Its Administrator Seal Is Not The Game Host's!"), 1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

// A hostile player's program: it changes the records of its own machine's
// game as no rule would, and writes its file through the game's own writer.
enum class HostileFile { frances_turn_file, spains_later_turn_file, frances_battle_file };

// In contrast to ForgeryCase, the change is made in the game's memory and the regular writer
// produces the file. Structure, counts and sequence are then as the writer makes them, and only
// the meaning of the values is wrong.
struct HostileCase {
    const char* name;
    HostileFile file;     ///< what the hostile machine writes
    void (*attack)();     ///< changes the writer's game before the file is written
    // A std::string because with_record() builds some texts at run time. It is compared in full,
    // including the unit or area number at the end.
    std::string message;  ///< the whole message shown
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

constexpr int kFreeUnit = 45;     ///< a unit number no unit holds
constexpr int kUnusedClass = 7;   ///< a class number no class holds

// Moves through the placement calls so that the unit leaves its old box before it enters the new
// one, then marks it changed.
void move_unit(int unit, int area, int box)
{
    const COUNTER& u = unit_info[unit];
    // The reference reads the unit's present place. A negative area is not a place on the map, so
    // there is nothing to remove it from.
    if (u.area >= 0) (void)remove_from_area(u.area, u.slot, unit);
    (void)add_to_area(unit, area, box);
    mark_unit_changed(unit);
}

// The British corps goes where France's part never met it.
void british_corps_moved_to_paris() { move_unit(kCommBritishCorps, kCommParis, AREALOC_FIELD_OPPOSING); }
// A name has no effect on strength or position, yet it is another nation's record and must be
// refused like any other change.
void british_corps_renamed()
{
    set_text(unit_info[kCommBritishCorps].name, "Cowards");
    mark_unit_changed(kCommBritishCorps);
}
// France may move its own corps, and both units now share London. The refusal still names unit 11,
// the British corps: being in the same area does not let France rename it.
void british_corps_renamed_where_the_french_fought()
{
    move_unit(kCommFrenchCorps, kCommLondon, AREALOC_FIELD_OPPOSING);
    british_corps_renamed();
}
void british_corps_deleted() { delete_unit_counter(kCommBritishCorps); }
// At war a change of control can be lawful, so the refusal here must rest on no French unit being
// in London.
void london_taken_without_a_french_unit()
{
    ainfo[kCommLondon].controller = kCommFrance;
    mark_area_changed(kCommLondon);
}

// The clock the file hands over.
void turn_one_thousand() { game_state.turn = 1000; }
// A check that adds one to the turn it received would overflow on this value.
void turn_int_max() { game_state.turn = std::numeric_limits<std::int32_t>::max(); }
void phase_one_hundred() { game_state.phase = 100; }
void next_nation(int nation) { game_state.current_nation = nation; }
void next_nation_five_thousand() { next_nation(5000); }
void next_nation_minus_one() { next_nation(-1); }
void next_nation_ninety_nine() { next_nation(99); }
// Spain is a real nation, so a range check passes. The refusal depends on the order of play, in
// which Great Britain comes next.
void next_nation_skipping_britain() { next_nation(kCommSpain); }

// Spain, whose part it is not, closes a later turn.
void spain_takes_a_later_turn()
{
    // Spain's own money is a record Spain may change, which leaves the later turn as the reason
    // for the refusal.
    nation_info[kCommSpain].money += 100;
    mark_nation_changed(kCommSpain);
    game_state.turn = 2;
}

// The battle France sends of its attack on London.
BATTLE& london_battle() { return battles[kCommLondon][0]; }
// Every ordered comparison with NaN is false, so a check that only asks whether the value is below
// the minimum or above the maximum would let it through.
void nan_morale() { london_battle().morale[0] = std::numeric_limits<float>::quiet_NaN(); }
// Finite but absurd, and on the other side of the battle, so neither a test for NaN and infinity
// nor a check of side 0 alone is enough.
void huge_morale() { london_battle().morale[1] = 1e30f; }
void day_ninety_nine() { london_battle().day = 99; }
void round_seventy_seven() { london_battle().round = 77; }
// Side 1 is Great Britain's. The minor's corps is added beside the British one, which puts a
// second nation on that side.
void bavarians_fight_for_britain() { london_battle().units[1][kCommMinorCorps] = 1; }
void unknown_leader() { london_battle().start_leader[0] = 123456; }

// France's own corps with a record the game cannot hold.
COUNTER& french_corps()
{
    // Marking before the caller's edit is fine, because the file is written only after the whole
    // attack has run.
    mark_unit_changed(kCommFrenchCorps);
    return unit_info[kCommFrenchCorps];
}
void carrier_123456() { french_corps().carrier = 123456; }
void cargo_minus_77() { french_corps().cargo[0] = -77; }
// 45 lies inside the unit table, so a range check accepts it. The refusal depends on looking up
// whether that unit exists.
void cargo_a_free_unit() { french_corps().cargo[0] = kFreeUnit; }
// Negative links are not all read as "no leader": this one is refused as unplayable.
void leader_link_minus_5() { french_corps().leader_link = -5; }
void class_100() { french_corps().class_index = 100; }
// Copying a valid French corps keeps the other fields plausible, so the class is the value to
// refuse. The id is set after the copy, which would otherwise leave unit 10's number in record 45.
void new_unit_of_an_unused_class()
{
    COUNTER& u = unit_info[kFreeUnit];
    u = unit_info[kCommFrenchCorps];
    u.id = kFreeUnit;
    u.class_index = kUnusedClass;
    mark_unit_changed(kFreeUnit);
}
void area_minus_500()
{
    (void)remove_from_area(kCommParis, AREALOC_FIELD_FIRST, kCommFrenchCorps);
    // Written straight into the record, after the corps has been taken out of Paris, so that the
    // bad number reaches the file without passing through a placement call.
    french_corps().area = -500;
}
// Sets the box by hand instead of through add_to_area(). The area is written as Paris again after
// the removal, so the box number remains the only bad value.
void box(int number)
{
    (void)remove_from_area(kCommParis, AREALOC_FIELD_FIRST, kCommFrenchCorps);
    french_corps().area = kCommParis;
    french_corps().slot = number;
}
void marker_box() { box(AREALOC_MARKERS); }
void box_15() { box(15); }

// France's corps names a British unit as its cargo, carrier or leader.
void british_corps_as_cargo() { french_corps().cargo[0] = kCommBritishCorps; }
// Cargo, carrier and leader are separate fields, each with its own case. Unit 11 exists, so these
// links pass the existence check that stops cargo_a_free_unit() and fail on ownership instead.
void british_corps_as_carrier() { french_corps().carrier = kCommBritishCorps; }
void british_corps_as_leader() { french_corps().leader_link = kCommBritishCorps; }

// Carries a case from the writing machine to the reading one, hiding that turn files and battle
// files go through different entry points. The plain TEST_F below shares it and, having no
// parameter, must not use GetParam().
class HostileFiles : public CommTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    // France and Great Britain at war on the live machine.
    static void at_war()
    {
        // Each nation keeps its own view of the other, so both entries are set. The tests repeat
        // this after switching machine, and before the snapshot so that the war is not counted as
        // a difference.
        nation_info[kCommFrance].relation[kCommBritain] = RELATION_WAR;
        nation_info[kCommBritain].relation[kCommFrance] = RELATION_WAR;
    }

    // The hostile machine's file, its attack made first; its game path.
    std::string write_hostile_file(const HostileCase& c)
    {
        // The France cases rely on the machine being France's at the start. Spain needs the switch
        // first, so that the war and the attack are made in the game Spain's file is written from.
        if (c.file == HostileFile::spains_later_turn_file) {
            become_machine(kCommSpain);
            at_war();
            c.attack();
            return write_turn_file(kCommSpain);
        }
        at_war();
        if (c.file == HostileFile::frances_turn_file) {
            c.attack();
            return write_turn_file(kCommFrance);
        }
        // A sound battle is set up first, with France on side 0 and Great Britain on side 1, and
        // the attack then spoils it. The order matters, since the attacks edit this same slot
        // through london_battle().
        BATTLE& b = build.battle(kCommLondon, 0, kCommFrance, kCommBritain);
        b.area = kCommLondon;
        b.type = BATTLE_TYPE_FIELD;
        b.units[0][kCommFrenchCorps] = 1;
        b.units[1][kCommBritishCorps] = 1;
        c.attack();
        // The battle writer is not passed an area or slot, so the selection has to point at
        // London, slot 0, before the call.
        game_context.selection.Edit_Area = kCommLondon;
        game_context.selection.battle_slot = 0;
        // A failed write becomes an empty path, which the test reports as a failed setup instead
        // of going on to read.
        if (write_comm_file(COMM_BATTLE, kCommFrance, -1, -1, -1) != kCommDone) return "";
        return out_path("Battle_of_London.pbm");
    }

    // What Great Britain's machine shows when it reads the file at `path`.
    std::string read_on_britains_machine(const std::string& path, HostileFile file)
    {
        // A turn file goes through process_move_file(), which shows its own message. A battle file
        // is applied directly, and its message is built from the result code and the refusal
        // details.
        if (file != HostileFile::frances_battle_file) {
            EXPECT_EQ(process_move_file(path), -1);
            // Any count other than one message gives an empty string, which matches no expected
            // text, so a missing or doubled message fails the comparison in the caller.
            return seam.messages.size() == 1 ? seam.messages[0].text : "";
        }
        CommRefusal refusal;
        const int result = apply_comm_file(path, true, &refusal);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // cannot be used in a function that returns a string.
        EXPECT_NE(result, kCommDone);
        return comm_refusal_text(result, refusal);
    }
};

// The attack is made entirely on the sender's machine. Great Britain's game is then set up afresh,
// so anything the snapshot finds can only have come from reading the file.
TEST_P(HostileFiles, AreRefusedWithTheirMessageAndChangeNothing)
{
    const HostileCase& c = GetParam();
    const std::string path = write_hostile_file(c);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    at_war();
    const ContextSnapshot before;
    EXPECT_EQ(read_on_britains_machine(path, c.file), c.message);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

// The diplomacy, which every power plays at once, closes with the file of
// the power last in the order of play, once every other power's file came.
TEST_F(HostileFiles, TheLastPowersFileClosesTheDiplomacyOnlyAfterEveryOtherPowersFile)
{
    const int last = last_nation_in_phase(kDiplomacyIndex, 0);
    // The loop further down visits the numbers below `last`, so this makes sure Spain is among the
    // powers whose files are counted as read.
    ASSERT_GT(last, kCommSpain);
    become_machine(last);
    // The clock is moved on before writing because a closing file hands over the next phase:
    // builds, with its first nation to play.
    game_state.phase = kBuildsIndex;
    game_state.current_nation = first_nation_in_phase(kBuildsIndex);
    nation_info[last].money -= 5;
    mark_nation_changed(last);
    const std::string path = write_turn_file(last);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    // The reader is still in the diplomacy, so accepting the file now would end the phase before
    // the other powers had their part.
    game_state.phase = kDiplomacyIndex;
    game_state.current_nation = kCommBritain;
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    ASSERT_EQ(seam.messages.size(), 1U);
    EXPECT_EQ(seam.messages[0].text,
              std::string("Turn File Refused! It Is Not The Part This Game Awaits From ") + nation_info[last].name);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});

    // Every other power's file read, the same file closes the phase.
    for (int power = 0; power < last; ++power)
        if (power != kCommBritain) nation_info[power].pbem_phase_done = 2;
    // The very same file is accepted on the second try, so the earlier refusal must not have used
    // up its sequence number or left any other trace. Great Britain's own flag is left alone by
    // the loop.
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(game_state.phase, kBuildsIndex);
}

// The full text, where kForeign above is only its beginning, since this suite compares whole
// messages.
constexpr const char* kFrancesForeign = "Turn File Refused! It Changes What France Neither Plays Nor Controls";
constexpr const char* kNotFrancesPart = "Turn File Refused! It Is Not The Part This Game Awaits From France";
constexpr const char* kBadBattle =
    "Turn File Refused! The Battle France Sent Holds Values No Battle Can Hold (battle in area 4)";
constexpr const char* kUnplayable = "Turn File Refused! It Would Leave A Unit Where No Game Can Hold It, As France Sent It";
// The number is that of France's corps, which holds the link, and not of the British unit it
// names.
constexpr const char* kForeignLink =
    "Turn File Refused! It Links A Unit Of France To One It Neither Plays Nor Controls (unit 10)";

// For example, kFrancesForeign with "unit 11" ends in "Nor Controls (unit 11)". The result must
// match the game's wording to the last bracket.
std::string with_record(const char* message, const char* record) { return std::string(message) + " (" + record + ")"; }

using enum HostileFile;

// The record numbers in the texts follow the fixture: 10 is the French corps, 11 the British corps
// and area 4 London. If the fixture renumbers them, these strings must change too.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFiles,
    ::testing::Values(
        // What France's part may change of its enemy's units and areas.
        HostileCase{"EnemyCorpsMovedWhereNoBattleWas", frances_turn_file, &british_corps_moved_to_paris,
                    with_record(kFrancesForeign, "unit 11")},
        HostileCase{"EnemyCorpsRenamed", frances_turn_file, &british_corps_renamed,
                    with_record(kFrancesForeign, "unit 11")},
        HostileCase{"EnemyCorpsRenamedWhereTheFrenchFought", frances_turn_file,
                    &british_corps_renamed_where_the_french_fought, with_record(kFrancesForeign, "unit 11")},
        HostileCase{"EnemyCorpsDeletedFarFromAnyFrenchUnit", frances_turn_file, &british_corps_deleted,
                    with_record(kFrancesForeign, "unit 11")},
        HostileCase{"EnemyAreaTakenWithNoFrenchUnitThere", frances_turn_file, &london_taken_without_a_french_unit,
                    with_record(kFrancesForeign, "area 4")},
        // The clock the file hands over.
        HostileCase{"TurnOneThousand", frances_turn_file, &turn_one_thousand, kNotFrancesPart},
        HostileCase{"TurnIntMax", frances_turn_file, &turn_int_max, kNotFrancesPart},
        HostileCase{"PhaseOneHundred", frances_turn_file, &phase_one_hundred, kNotFrancesPart},
        HostileCase{"NextNationFiveThousand", frances_turn_file, &next_nation_five_thousand, kNotFrancesPart},
        HostileCase{"NextNationMinusOne", frances_turn_file, &next_nation_minus_one, kNotFrancesPart},
        HostileCase{"NextNationNinetyNine", frances_turn_file, &next_nation_ninety_nine, kNotFrancesPart},
        HostileCase{"NextNationSkippingTheNextInOrder", frances_turn_file, &next_nation_skipping_britain,
                    kNotFrancesPart},
        HostileCase{"AnotherSeatsLaterFileTakesTheClock", spains_later_turn_file, &spain_takes_a_later_turn,
                    "Turn File Refused! It Is Not The Part This Game Awaits From Spain"},
        // The battle block, checked as a received battle file is.
        HostileCase{"BattleMoraleNaN", frances_battle_file, &nan_morale, kBadBattle},
        HostileCase{"BattleMoraleHuge", frances_battle_file, &huge_morale, kBadBattle},
        HostileCase{"BattleDayNinetyNine", frances_battle_file, &day_ninety_nine, kBadBattle},
        HostileCase{"BattleRoundSeventySeven", frances_battle_file, &round_seventy_seven, kBadBattle},
        HostileCase{"BattleThirdNationOnASide", frances_battle_file, &bavarians_fight_for_britain, kBadBattle},
        HostileCase{"BattleUnknownLeader", frances_battle_file, &unknown_leader, kBadBattle},
        // Every check the saved-game loader makes.
        HostileCase{"PoisonedCarrier", frances_turn_file, &carrier_123456, with_record(kUnplayable, "unit 10")},
        HostileCase{"PoisonedCargoSlot", frances_turn_file, &cargo_minus_77, with_record(kUnplayable, "unit 10")},
        HostileCase{"CargoNamingAFreeUnit", frances_turn_file, &cargo_a_free_unit,
                    with_record(kUnplayable, "unit 10")},
        HostileCase{"PoisonedLeaderLink", frances_turn_file, &leader_link_minus_5,
                    with_record(kUnplayable, "unit 10")},
        HostileCase{"ClassOneHundred", frances_turn_file, &class_100, with_record(kUnplayable, "unit 10")},
        HostileCase{"NewUnitOfAnUnusedClass", frances_turn_file, &new_unit_of_an_unused_class,
                    with_record(kUnplayable, "unit 45")},
        HostileCase{"AreaMinus500", frances_turn_file, &area_minus_500, with_record(kUnplayable, "unit 10")},
        HostileCase{"TheMarkerBox", frances_turn_file, &marker_box, with_record(kUnplayable, "unit 10")},
        HostileCase{"BoxFifteen", frances_turn_file, &box_15, with_record(kUnplayable, "unit 10")},
        // Links to units the sender does not play.
        HostileCase{"ForeignCargo", frances_turn_file, &british_corps_as_cargo, kForeignLink},
        HostileCase{"ForeignCarrier", frances_turn_file, &british_corps_as_carrier, kForeignLink},
        HostileCase{"ForeignLeader", frances_turn_file, &british_corps_as_leader, kForeignLink}));

}  // namespace
}  // namespace ardensk
