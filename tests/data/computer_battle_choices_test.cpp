// The computer's choices in a battle it fights for both sides: the chits a
// side's forces refuse, the port's guns, the guard of a losing side, and a
// defender's seat in a game by e-mail lent to the computer for the battle
// and given back on every way out.
#include <gtest/gtest.h>

#include <string>

#include "combat/battle_setup.h"
#include "combat/computer_battle.h"
#include "combat/computer_battle_steps.h"
#include "computer_battle_fixture.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

// Nation number that the minor capital case fills in the store; the other chit cases leave it
// alone.
constexpr int kBavaria = 30;

// Builds the fight record by hand, so that one step such as pick_field_chit can be called without
// running a whole battle through ai_resolve_battle. Area, slot and nations are literals, so they
// must agree with the battle the fixture puts in the store. In side_nation, index 0 is the
// attacker and 1 the defender.
ComputerBattle french_attack()
{
    ComputerBattle fight;
    fight.acting = 0;
    fight.area = 40;
    fight.slot = 0;
    fight.side_nation[0] = 0;
    fight.side_nation[1] = 6;
    return fight;
}

// A chit preset on a side's first corps, and whether the side's forces take it.
struct ChitCase {
    // Becomes the suffix of the test's name, so it must be unique in its list and hold only
    // letters, digits or underscores.
    const char* name;
    int side;            ///< 0 attack chit, 1 defence chit
    int chit;            ///< the preset chit
    int corps;           ///< the side's corps at the start
    int ratio;           ///< the attacker's land factors over the defender's
    bool minor_capital;  ///< the battle is fought at a minor nation's capital
    bool accepted;
};

// ComputerBattleTest is already a test fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ChitRefusals : public ComputerBattleTest, public ::testing::WithParamInterface<ChitCase> {};

// Presets a chit on a corps, sets the counts the refusal rules look at, and lets the computer
// pick. A refused preset must lead to some other chit, and whichever is picked has to agree with
// its name and with the chit stored for the day.
TEST_P(ChitRefusals, APresetChitIsTakenOnceAndOnlyWhenTheForcesSuitIt)
{
    const ChitCase& c = GetParam();
    BATTLE& b = field_armies();
    // The area must both belong to the minor nation and be its capital, so the nation, the owner
    // and the capital are set together.
    if (c.minor_capital) {
        scenario.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        ainfo[kField].nation = kBavaria;
        nation_info[kBavaria].capital_area = kField;
    }
    // Both sides get the same number of corps, so the case's figure holds whichever side is
    // picking. The counts are written straight into the battle and need not match the units
    // standing in the field.
    b.start_counts[0] = b.start_counts[2] = c.corps;
    // The defender is fixed at 10 factors, so a ratio of 2 gives 20 against 10, exactly twice, and
    // a ratio of 1 gives even odds.
    b.start_counts[4] = 10 * c.ratio;
    b.start_counts[5] = 10;
    const int unit = c.side == 0 ? 10 : 12;
    (c.side == 0 ? unit_info[unit].attack_chit : unit_info[unit].defense_chit) = static_cast<std::uint8_t>(c.chit);
    // A lone "Outflank" preset does not count: the side's second unit
    // presets it too.
    const int second = c.side == 0 ? 11 : 21;
    // Chit 0 is taken as Outflank for either side. Without the second preset the accepted Outflank
    // cases would fail, and the refused ones would pass for the wrong reason.
    if (c.chit == 0) (c.side == 0 ? unit_info[second].attack_chit : unit_info[second].defense_chit) = 0;
    // A fixed seed keeps any dice rolled during the pick the same in every run.
    seed_dice(11);
    std::string name;
    const int chit = pick_field_chit(french_attack(), c.side, name);

    // Works both ways: an accepted case fails on any other chit, and a refused one fails if the
    // preset comes back.
    EXPECT_EQ(chit == c.chit, c.accepted) << name;
    EXPECT_EQ(name, battle_chit_name(c.side, chit));
    EXPECT_EQ(c.side == 0 ? combat_block.attack_chit : combat_block.defense_chit, chit) << "the day's chit";
    // Holds for refused presets too, so a chit turned down today is not offered again later. The
    // second unit's preset is not checked.
    EXPECT_EQ(c.side == 0 ? unit_info[unit].attack_chit : unit_info[unit].defense_chit, kNoPresetChit)
        << "the preset is used up";
}

// Most rules are tried on both sides of their limit. With three corps the attacker's Outflank is
// refused at 10 against 10 and taken at 20 against 10, while Probe is taken at 20 and refused at
// 30. The Probe at a capital has even odds, so the odds cannot be what refuses it.
INSTANTIATE_TEST_SUITE_P(
    Chits, ChitRefusals,
    ::testing::Values(ChitCase{"OutflankWithTwoCorps", 0, ATTACK_CHIT_OUTFLANK, 2, 3, false, false},
                      ChitCase{"OutflankBelowTwiceTheDefender", 0, ATTACK_CHIT_OUTFLANK, 3, 1, false, false},
                      ChitCase{"OutflankWithThreeCorpsAtTwice", 0, ATTACK_CHIT_OUTFLANK, 3, 2, false, true},
                      ChitCase{"AssaultOnTheFirstDraw", 0, ATTACK_CHIT_ASSAULT, 1, 1, false, true},
                      ChitCase{"EscAssaultAtEvenOdds", 0, ATTACK_CHIT_ESC_ASSAULT, 1, 1, false, false},
                      ChitCase{"EscAssaultAtTwice", 0, ATTACK_CHIT_ESC_ASSAULT, 1, 2, false, true},
                      ChitCase{"ProbeAtThreeTimes", 0, ATTACK_CHIT_PROBE, 1, 3, false, false},
                      ChitCase{"ProbeAtTwice", 0, ATTACK_CHIT_PROBE, 1, 2, false, true},
                      ChitCase{"ProbeAtAMinorsCapital", 0, ATTACK_CHIT_PROBE, 1, 1, true, false},
                      ChitCase{"DefendersOutflankWithTwoCorps", 1, DEFENSE_CHIT_OUTFLANK, 2, 1, false, false},
                      ChitCase{"DefendersOutflankAtThreeTimes", 1, DEFENSE_CHIT_OUTFLANK, 3, 3, false, false},
                      ChitCase{"DefendersOutflankAtTwice", 1, DEFENSE_CHIT_OUTFLANK, 3, 2, false, true},
                      ChitCase{"EscCounterAttackAtThreeTimes", 1, DEFENSE_CHIT_ESC_COUNTER_ATTACK, 1, 3, false, false},
                      ChitCase{"EscCounterAttackAtTwice", 1, DEFENSE_CHIT_ESC_COUNTER_ATTACK, 1, 2, false, true},
                      ChitCase{"WithdrawBelowTwice", 1, DEFENSE_CHIT_WITHDRAW, 1, 1, false, false},
                      ChitCase{"WithdrawAtTwice", 1, DEFENSE_CHIT_WITHDRAW, 1, 2, false, true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The port's guns: a share of the harbour defence, half up at the first decimal.
struct PortGunsCase {
    int harbor_defense;
    int percent;
    int loss;
};

// port_guns_loss works from its two arguments, so no battle fixture is needed.
class PortGuns : public ::testing::TestWithParam<PortGunsCase> {};

TEST_P(PortGuns, TheGunsLossIsRoundedAtItsFirstDecimal)
{
    EXPECT_EQ(port_guns_loss(GetParam().harbor_defense, GetParam().percent), GetParam().loss);
}

// 25 percent of 10 is 2.5 and must give 3; cutting off the fraction or rounding halves to even
// would both give 2.
INSTANTIATE_TEST_SUITE_P(Losses, PortGuns,
                         ::testing::Values(PortGunsCase{10, 25, 3},   // 2.5
                                           PortGunsCase{12, 20, 2},   // 2.4
                                           PortGunsCase{10, 20, 2},   // 2.0
                                           PortGunsCase{0, 25, 0}));

// A side's guard, its morale and the other side's.
struct GuardCase {
    const char* name;
    int guard;
    float own_morale;
    float other_morale;
    bool commits;
};

// Uses a real field battle from the fixture, because the step reads the morale and the guard from
// the store.
class GuardCommitment : public ComputerBattleTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardCommitment, ALosingSideCommitsItsGuardOnlyAgainstAWinningOne)
{
    const GuardCase& c = GetParam();
    BATTLE& b = battle(BATTLE_TYPE_FIELD);
    // The six infantry keep the French corps in the field even in the case where its guard is 0.
    corps(10, kFrance, 0, {{FACTOR_GUARD, c.guard}, {FACTOR_INFANTRY, 6}});
    corps(12, kAustria, 1, {{FACTOR_INFANTRY, 10}});
    b.morale[0] = c.own_morale;
    b.morale[1] = c.other_morale;
    commit_guard_when_losing(french_attack());

    EXPECT_EQ(combat_block.guard_commitment[0], c.commits ? 1 : 0);
    EXPECT_EQ(combat_block.guard_commitment[1], 0) << "Austria has no guard";
    EXPECT_EQ(has_headline("France Commits The Guard!"), c.commits);
}

// The other side's morale must be strictly above one: 1.01 brings the guard in, 1.0 does not. The
// last two cases set it to 1.5, so their refusal can come only from the side's own morale or from
// the missing guard.
INSTANTIATE_TEST_SUITE_P(Morale, GuardCommitment,
                         ::testing::Values(GuardCase{"HalfAgainstJustAboveOne", 2, 0.5f, 1.01f, true},
                                           GuardCase{"HalfAgainstExactlyOne", 2, 0.5f, 1.0f, false},
                                           // 0.6 held in single precision lies just above 0.6.
                                           GuardCase{"SingleSixTenths", 2, 0.6f, 1.5f, false},
                                           GuardCase{"NoGuard", 0, 0.5f, 1.5f, false}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The way a computer attack on a person's defence ends.
enum class Exit { fought, decided_before_a_round, walls_hold, human_window };

struct SeatCase {
    const char* name;
    int play_mode;
    int seat;
    // Two of the values change the set-up below; with fought, the field armies stay as the fixture
    // made them.
    Exit exit;
    bool window;  ///< the person defends in the battle window
};

class DefenderSeat : public ComputerBattleTest, public ::testing::WithParamInterface<SeatCase> {};

// France attacks Austria, whose seat belongs to a person, and the whole battle runs through
// ai_resolve_battle. Whatever way it ends, the same things must hold afterwards: seat type
// untouched, loan ended, battle slot free and no battle pending in the area.
TEST_P(DefenderSeat, APersonsSeatIsLentForTheBattleAndGivenBackOnEveryWayOut)
{
    const SeatCase& c = GetParam();
    // Must exist before the battle runs, since its record of calls shows whether the battle window
    // was opened.
    RecordingHost host;
    game_state.play_mode = c.play_mode;
    player_info[kAustria].type = static_cast<std::int8_t>(c.seat);
    BATTLE& b = field_armies();
    // Emptying the Austrian corps of infantry and cavalry leaves the battle to be decided with no
    // round fought. The retally is needed because the battle keeps its own totals, which would
    // otherwise still count the old factors.
    if (c.exit == Exit::decided_before_a_round) {
        unit_info[12].factors[FACTOR_INFANTRY][1] = 0;
        unit_info[12].factors[FACTOR_CAVALRY][1] = 0;
        retally();
    }
    // Turns the field battle into a siege of a city with a strong fort, so that the attack ends
    // with the defender still behind its walls.
    if (c.exit == Exit::walls_hold) {
        b.type = BATTLE_TYPE_SIEGE;
        ainfo[kField].city_size = 2;
        ainfo[kField].fort = 9;
    }
    seed_dice(1805);
    ai_resolve_battle(kFrance, kField, 0);

    EXPECT_EQ(host.count("battle window " + std::to_string(kField) + " 0"), c.window ? 1 : 0);
    // The loan must be kept apart from the seat's type; code that wrote a computer type here, even
    // for a while, would risk leaving it behind on an early return.
    EXPECT_EQ(player_info[kAustria].type, c.seat) << "the seat record is never changed";
    EXPECT_FALSE(seat_lent_to_computer(kAustria)) << "the seat is given back";
    EXPECT_FALSE(battles[kField][0].in_use()) << "the battle is concluded or cleared";
    EXPECT_EQ(ainfo[kField].battle_pending, 0);
}

// The e-mail cases pair each machine's mode with the opposite seat: a host faces a client and a
// client faces a host. A human seat opens the window in the local game but not in the e-mail one,
// so the seat type alone does not decide it.
INSTANTIATE_TEST_SUITE_P(
    Exits, DefenderSeat,
    ::testing::Values(SeatCase{"EmailClientFought", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_CLIENT, Exit::fought, false},
                      SeatCase{"EmailHostFought", PLAY_MODE_PBEM_CLIENT, PLAYER_TYPE_EMAIL_HOST, Exit::fought, false},
                      SeatCase{"HumanDecidedByCaptures", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_HUMAN,
                               Exit::decided_before_a_round, false},
                      SeatCase{"EmailClientBehindWallsThatHold", PLAY_MODE_PBEM_HOST, PLAYER_TYPE_EMAIL_CLIENT,
                               Exit::walls_hold, false},
                      SeatCase{"HumanAtThisMachineInTheWindow", PLAY_MODE_LOCAL, PLAYER_TYPE_HUMAN, Exit::fought,
                               true}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
