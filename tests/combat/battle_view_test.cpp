// What the battle window shows per combat step: the chit lists, the log,
// the buttons and their places, the sides seen, the captions, the field
// texts and the troop-type buttons.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_window_view.h"
#include "support/case_print.h"

namespace ardensk::battle_test {
namespace {

// Every test starts from one field battle in Lorraine with France as side 0, the attacker, and
// Britain as side 1. The factor pairs are troop type and count: unit 30 has two of type 1
// (infantry) and three of type 2 (militia), unit 32 two of type 3 and three of type 1. Later
// expectations on pictures and casualty buttons rest on these figures.
class BattleView : public BattleFixture {
protected:
    BattleView()
    {
        // combat_block outlives a single test and the tests write to it freely, so the reset must
        // come before anything is set up.
        reset_combat_state();
        BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
        b.day = 1;
        unit(30, kFrance, kCorpsClass, kLorraine, 0, {{1, 2}, {2, 3}});
        unit(32, kBritain, kCorpsClass, kLorraine, 2, {{3, 2}, {1, 3}});
        list(b, 0, 30);
        list(b, 1, 32);
        // The tally counts the units already listed, so it has to follow both list calls. It fills
        // tally[side][group][troop type], group 0 being the main group: tally[0][0][1] becomes 2
        // here.
        tally_battle_side_factors(kLorraine, 0);
    }

    // Returns the record itself, not a copy, so what a test changes here is what the view
    // functions find by area and slot.
    BATTLE& battle() { return battles[kLorraine][0]; }
    // Indexed by step, 0 to 15. Steps 5, 6, 9 and 10 are blank because their caption is built from
    // the nation that removes factors.
    std::vector<std::string> captions{"Attacker Chit", "Defender Chit", "Attacker Outflank", "Defender Outflank",
                                      "Combat",        "",              "",                  "Attacker Pursuit",
                                      "Defender Pursuit", "", "", "Round", "Round", "Day Over", "Battle Over",
                                      "Waiting"};
};

// Visibility (1 shown, 0 hidden, -1 as it was) and lefts (-1 as it was).
struct StepCase {
    int step;
    // The order is that of the control indexes, since the test compares them by position.
    int attack_chits, defense_chits, log, guard_all_in, pursuit, continue_button, guard_support, reinforce;
    // The attacker's steps use 280, 336 and 24, the defender's 624, 680 and 840.
    int pursuit_left, continue_left, reinforce_left;
    int attacker_seen, defender_seen;  ///< COMBAT_BLOCK.chit_chosen after the step, starting from 0 and 0
};

// GoogleTest prints a failing row through this; the step alone identifies it, as no two rows share
// one.
void PrintTo(const StepCase& c, std::ostream* os) { print_fields(os, "step", c.step); }

class StepVisibility : public BattleView, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepVisibility, ShowsTheStepsControlsInTheirPlaces)
{
    const StepCase& c = GetParam();
    // Besides returning the view, the call writes combat_block.chit_chosen, which the last two
    // checks read.
    const BattleStepView view = show_combat_step_view(kLorraine, 0, c.step, captions);
    // Must hold one entry per control, in index order, or the loop below compares the wrong
    // columns.
    const int visible[] = {c.attack_chits, c.defense_chits, c.log, c.guard_all_in,
                           c.pursuit, c.continue_button, c.guard_support, c.reinforce};
    for (int control = 0; control < kBattleControlCount; ++control)
        EXPECT_EQ(view.controls[control].visible, visible[control]) << "step " << c.step << " control " << control;
    EXPECT_EQ(view.controls[BATTLE_PURSUIT].left, c.pursuit_left) << "step " << c.step;
    EXPECT_EQ(view.controls[BATTLE_CONTINUE].left, c.continue_left) << "step " << c.step;
    EXPECT_EQ(view.controls[BATTLE_REINFORCE].left, c.reinforce_left) << "step " << c.step;
    EXPECT_EQ(combat_block.chit_chosen[0], c.attacker_seen) << "step " << c.step;
    EXPECT_EQ(combat_block.chit_chosen[1], c.defender_seen) << "step " << c.step;
}

// b1 to b5 are guard all in, pursuit, continue, guard support and reinforce. Apart from 4 and 13
// to 15, steps come in pairs, attacker first: 7 and 8 show the pursuit button, 9 to 12 the
// continue button. Steps 4 and 14 touch nothing but the pursuit button while the battle is
// undecided. Step 12 leaves the reinforce button as it was, although its partner 11 hides it.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepVisibility,
    ::testing::Values(
        //       step  cb1 cb2 log  b1  b2  b3  b4  b5   b2@  b3@  b5@  seen
        StepCase{0,    1,  0,  1,   0,  0, -1,  0,  1,   280, 336, 24,  1, 0},
        StepCase{1,    0,  1,  1,   0,  0, -1,  0,  1,   624, 680, 840, 0, 1},
        StepCase{2,    0,  0, -1,   0,  0, -1,  0,  0,   280, 336, -1,  1, 0},
        StepCase{3,    0,  0, -1,   0,  0, -1,  0,  0,   624, 680, -1,  0, 1},
        StepCase{4,   -1, -1, -1,  -1,  0, -1, -1, -1,   -1,  -1,  -1,  0, 0},
        StepCase{5,    0,  0, -1,   0,  0, -1,  0,  1,   280, 336, 24,  0, 0},
        StepCase{6,    0,  0, -1,   0,  0, -1,  0,  1,   624, 680, 840, 0, 0},
        StepCase{7,    0,  0, -1,   0,  1, -1,  0,  0,   280, 336, -1,  0, 0},
        StepCase{8,    0,  0, -1,   0,  1, -1,  0,  0,   624, 680, -1,  0, 0},
        StepCase{9,    0,  0, -1,   0,  0,  1,  0,  0,   280, 336, -1,  0, 0},
        StepCase{10,   0,  0, -1,   0,  0,  1,  0,  0,   624, 680, -1,  0, 0},
        StepCase{11,   0,  0, -1,   0,  0,  1,  0,  0,   280, 336, -1,  0, 0},
        StepCase{12,   0,  0, -1,   0,  0,  1,  0, -1,   624, 680, -1,  0, 0},
        StepCase{13,   0,  0, -1,   0,  0, -1,  0,  0,   280, 336, -1,  0, 0},
        StepCase{14,  -1, -1, -1,  -1,  0, -1, -1, -1,   -1,  -1,  -1,  0, 0},
        StepCase{15,   0,  0, -1,   0,  0, -1,  0,  0,   -1,  -1,  -1,  0, 0}));

TEST_F(BattleView, TheCaptionNamesTheSideRemovingFactorsOrReadsTheStepsLine)
{
    EXPECT_EQ(show_combat_step_view(kLorraine, 0, 5, captions).caption,
              std::string(nation_info[kFrance].name) + ", Remove Factors");
    EXPECT_EQ(show_combat_step_view(kLorraine, 0, 10, captions).caption,
              std::string(nation_info[kBritain].name) + ", Remove Factors");
    EXPECT_EQ(show_combat_step_view(kLorraine, 0, 1, captions).caption, "Defender Chit");
    // The list ends at step 15, so a step beyond it must give an empty caption instead of an index
    // past the end.
    EXPECT_EQ(show_combat_step_view(kLorraine, 0, 40, captions).caption, "");
    // Without a valid area even a step that has a caption line reads empty.
    EXPECT_EQ(show_combat_step_view(-1, 0, 1, captions).caption, "");
}

TEST_F(BattleView, ADecidedBattleShowsItsResultPicturesAndOnlyTheContinueButton)
{
    // Step 14 shows a result only once this is 0; with the battle undecided the same step leaves
    // most controls alone, as the table above has it.
    battle().undecided = 0;
    battle().winner = kFrance;
    BattleStepView view = show_combat_step_view(kLorraine, 0, 14, captions);
    EXPECT_EQ(view.diagram_picture[0], kBattleWinnerPicture);
    EXPECT_EQ(view.diagram_picture[1], kBattleLoserPicture);
    for (int control : {BATTLE_ATTACK_CHITS, BATTLE_DEFENSE_CHITS, BATTLE_GUARD_ALL_IN, BATTLE_PURSUIT,
                        BATTLE_GUARD_SUPPORT, BATTLE_REINFORCE})
        EXPECT_EQ(view.controls[control].visible, 0);
    EXPECT_EQ(view.controls[BATTLE_CONTINUE].left, 336);
    // Neither side has chosen a chit here, so it is the decided battle that makes both seen.
    EXPECT_TRUE(battle_side_seen(0) && battle_side_seen(1));

    // A battle without a winner has no loser either: both diagrams get the winner picture.
    battle().winner = kBattleNoWinner;
    view = show_combat_step_view(kLorraine, 0, 14, captions);
    EXPECT_EQ(view.diagram_picture[0], kBattleWinnerPicture);
    EXPECT_EQ(view.diagram_picture[1], kBattleWinnerPicture);

    // The first call left both sides seen, so after an evasion the step has to hide them again,
    // not merely leave them.
    combat_block.evaded = 1;
    show_combat_step_view(kLorraine, 0, 14, captions);
    EXPECT_FALSE(battle_side_seen(0) || battle_side_seen(1));
}

TEST_F(BattleView, AnOutflankChosenIsMadeInItsSidesRoundStep)
{
    combat_block.outflank_chosen[0] = 1;
    // Asked before steps 2 and 11, so that no earlier call has shown the group yet.
    EXPECT_FALSE(show_combat_step_view(kLorraine, 0, 5, captions).outflank_group_shown[0]);
    EXPECT_TRUE(show_combat_step_view(kLorraine, 0, 2, captions).outflank_group_shown[0]);
    EXPECT_TRUE(show_combat_step_view(kLorraine, 0, 11, captions).outflank_group_shown[0]);
    EXPECT_EQ(combat_block.outflank_made[0], 1);
    // Side 1 chose no outflank, so the attacker's steps must not mark one for it.
    EXPECT_EQ(combat_block.outflank_made[1], 0);
}

TEST_F(BattleView, SiegesAndNavalBattlesAreSeenByBothSides)
{
    for (int type : {BATTLE_TYPE_SIEGE, BATTLE_TYPE_GARRISON_ATTACK, BATTLE_TYPE_NAVAL}) {
        battle().type = type;
        // Each call writes these flags, so without clearing them one type's result would carry
        // over and let the next type pass unearned.
        combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 0;
        const BattleStepView view = show_combat_step_view(kLorraine, 0, 1, captions);
        EXPECT_TRUE(battle_side_seen(0) && battle_side_seen(1)) << type;
        // In a field battle the same step shows this button and only the defender.
        EXPECT_EQ(view.controls[BATTLE_REINFORCE].visible, 0) << type;
    }
}

TEST_F(BattleView, TheFieldTextsReadAsTheWindowWritesThem)
{
    EXPECT_EQ(tactical_field_text(3, -1), "T:3(-1)");
    EXPECT_EQ(tactical_field_text(4, 0), "T:4");
    EXPECT_EQ(modifier_field_text(0, -1), "M:-1");
    EXPECT_EQ(modifier_field_text(0, 1), "M:1");
    EXPECT_EQ(modifier_field_text(0, 0), "");
    // With 1 as first argument a negative modifier is put in brackets, a positive one is not; zero
    // gives an empty text in both forms.
    EXPECT_EQ(modifier_field_text(1, -1), "M:(-1)");
    EXPECT_EQ(modifier_field_text(1, 1), "M:1");
    EXPECT_EQ(modifier_field_text(1, 0), "");
    // The pursuit form gives the loss in cavalry, infantry and militia: 2, then three times and
    // six times as many, 6 and 12.
    EXPECT_EQ(owed_losses_text(2, true), "2/6/12");
    EXPECT_EQ(owed_losses_text(2, false), "2");
}

TEST_F(BattleView, TheOwedLossFieldsShowPursuitFiguresAndDisappearWithoutStrength)
{
    // Both sides must be seen, or the field is empty whatever is owed.
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    combat_block.losses_owed[0] = 2;
    combat_block.land_strength[0] = 5;
    combat_block.losses_owed[1] = 1;
    combat_block.land_strength[1] = 0;
    EXPECT_EQ(owed_losses_field(kLorraine, 0, 0, 9), "2/6/12");
    EXPECT_EQ(owed_losses_field(kLorraine, 0, 0, 5), "2");
    EXPECT_EQ(owed_losses_field(kLorraine, 0, 1, 10), "");
    // Asking for the text also changes state: a side with no strength left has its owed loss set
    // to 0.
    EXPECT_EQ(combat_block.losses_owed[1], 0);
    // Hiding side 1 blanks side 0's field too.
    combat_block.chit_chosen[1] = 0;
    EXPECT_EQ(owed_losses_field(kLorraine, 0, 0, 5), "");
}

TEST_F(BattleView, MoraleShowsTheStartMoraleWhileASideIsHidden)
{
    battle().morale[0] = 3.5f;
    combat_block.start_morale[0] = 4.0f;
    // One seen side is not enough: the current morale, 3.50, appears only after the second flag is
    // set as well.
    combat_block.chit_chosen[0] = 1;
    EXPECT_EQ(morale_field_text(kLorraine, 0, 0), "4.00");
    combat_block.chit_chosen[1] = 1;
    EXPECT_EQ(morale_field_text(kLorraine, 0, 0), "3.50");
}

TEST_F(BattleView, TheThirdRoundsDiceStayEmptyUntilThreeRoundsAreResolved)
{
    combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
    battle().round = 3;
    battle().die_modifier[0] = 1;
    // Entries 0 to 2 are the attacker's dice for rounds 1 to 3, entries 3 to 5 the defender's, so
    // ASd2 reads 2 and DSd3 reads 6.
    for (int e = 0; e < 6; ++e) combat_block.day_die[0][e] = e + 1;
    combat_block.day_die_modifier[0][0] = 1;
    combat_block.day_loss_percent[0][1] = 20;
    combat_block.day_morale_loss[0][1] = 0.5f;
    combat_block.rounds_resolved = 2;
    // Tells a field written as empty from one that is absent from the list, which the checks on
    // ASd3 and ASl3 depend on.
    auto text_of = [](const std::vector<std::pair<std::string, std::string>>& fields, const char* name) {
        for (const auto& [field, text] : fields)
            if (field == name) return text;
        return std::string("(not written)");
    };
    auto fields = show_day_fields(kLorraine, 0);
    EXPECT_EQ(text_of(fields, "ASd1"), "1(1)");
    EXPECT_EQ(text_of(fields, "ASd2"), "2");
    EXPECT_EQ(text_of(fields, "ASl2"), "20");
    EXPECT_EQ(text_of(fields, "ASm2"), "0.50");
    // The die is stored and the round is 3, yet with two rounds resolved the dice fields are
    // written empty, while the loss field is not written at all.
    EXPECT_EQ(text_of(fields, "ASd3"), "");
    EXPECT_EQ(text_of(fields, "DSd3"), "");
    EXPECT_EQ(text_of(fields, "ASl3"), "(not written)");
    combat_block.rounds_resolved = 3;
    fields = show_day_fields(kLorraine, 0);
    EXPECT_EQ(text_of(fields, "DSd3"), "6");

    // Going back to round 1 blanks the fields of rounds 2 and 3, though the day's figures are
    // still stored.
    battle().round = 1;
    fields = show_day_fields(kLorraine, 0);
    EXPECT_EQ(text_of(fields, "ASt2"), "");
    EXPECT_EQ(text_of(fields, "DSm3"), "");
    battle().round = 0;
    // 24 fits two sides, three rounds and the four field letters d, l, m and t.
    EXPECT_EQ(show_day_fields(kLorraine, 0).size(), 24u);
}

TEST_F(BattleView, AUnitWithMilitiaAndInfantryOffersInfantryWhileMilitiaMustWait)
{
    battle().tally[0][0][1] = 2;
    // With this much morale lost the militia has to wait, so the infantry button is pressed; at 0
    // below it is the militia's, type 2.
    combat_block.day_morale_loss[0][3] = 3.0f;
    const CasualtyButtonsView view = casualty_buttons_view(kLorraine, 0, 5, 30);
    EXPECT_EQ(view.pressed, 1);
    // The pressed button is also stored as the troop type to lose, so the view and the combat
    // block agree.
    EXPECT_EQ(combat_block.loss_troop_type, 1);
    EXPECT_TRUE(view.shown[1] && view.shown[2]);
    EXPECT_FALSE(view.shown[0] || view.shown[3] || view.shown[7]);
    // Buttons stand 40 apart, so type 3 is at 24 + 3 * 40 = 144; the defender's row starts at 624.
    EXPECT_EQ(view.left[0], 24);
    EXPECT_EQ(view.left[3], 144);

    combat_block.day_morale_loss[0][3] = 0.0f;  // little morale lost: militia may go first
    EXPECT_EQ(casualty_buttons_view(kLorraine, 0, 5, 30).pressed, 2);
    EXPECT_EQ(casualty_buttons_view(kLorraine, 0, 6, 32).left[0], 624);
    // Step 7 is a pursuit step, not one that removes factors, so no button is pressed.
    EXPECT_EQ(casualty_buttons_view(kLorraine, 0, 7, 30).pressed, -1);
}

TEST_F(BattleView, TroopPicturesOfAHiddenSideStayHidden)
{
    combat_block.chit_chosen[1] = 1;
    const TroopPictureView view = troop_picture_view(kLorraine, 0);
    // The attacker has two infantry factors in its main group, but its chit is not chosen, so the
    // picture stays hidden. For the seen side, pictures follow the factors: types 1 and 3 in the
    // main group, none in the outflank group.
    EXPECT_FALSE(view.shown[0][0][1]);
    EXPECT_TRUE(view.shown[1][0][1]);
    EXPECT_TRUE(view.shown[1][0][3]);
    EXPECT_FALSE(view.shown[1][0][0]);
    EXPECT_FALSE(view.shown[1][1][3]);
}

TEST_F(BattleView, TheTitleNamesTheBattleByItsType)
{
    EXPECT_EQ(battle_title_text(kLorraine, 0),
              std::string("Battle Of ") + ainfo[kLorraine].name + " [Click Here For Map]");
    // A siege is named after the city, other than the field battle above, which takes the area's
    // name.
    battle().type = BATTLE_TYPE_SIEGE;
    EXPECT_EQ(battle_title_text(kLorraine, 0),
              std::string("Siege Of ") + ainfo[kLorraine].city_name + " [Click Here For Map]");
    EXPECT_EQ(battle_title_text(-3, 0), "");
}

}  // namespace
}  // namespace ardensk::battle_test
