// A reset of the game context against a freshly built one: every group of
// the live context, scribbled over, must come back from reset_context()
// exactly as a new context starts, and the groups compared must cover the
// whole context, so that a group added without its reset is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "model/context/game_context.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

// Fills every byte of a plain group with a pattern no reset leaves behind.
template <typename Plain>
void scribble(Plain& plain)
{
    // Writing raw bytes over a string or vector would destroy its pointers, so a group that holds
    // one must not compile here; its plain members are scribbled one by one instead.
    static_assert(std::is_trivially_copyable_v<Plain>);
    std::memset(static_cast<void*>(&plain), 0x5A, sizeof plain);
}

// Padding is compared along with the members. Two groups with equal values still differ if their
// padding does, so a type compared this way needs its padding set alike in both contexts.
template <typename Plain>
bool same_bytes(const Plain& a, const Plain& b)
{
    static_assert(std::is_trivially_copyable_v<Plain>);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A plain group compares by its bytes; the groups holding texts, lists or
// the generator compare member by member.
template <typename Group>
    requires std::is_trivially_copyable_v<Group>
bool same_state(const Group& a, const Group& b)
{
    // The constraint keeps out groups with strings or vectors: such a group needs an overload of
    // its own below. For a type that fits both, the plain overload wins over this template, which
    // is how MoveStackState gets its comparison by members.
    return same_bytes(a, b);
}

// The move stack's constructor fills its entries, so its padding keeps
// whatever stood there: compare the members.
bool same_state(const MoveStackState& a, const MoveStackState& b)
{
    return same_bytes(a.move_stack, b.move_stack) && a.move_stack_left == b.move_stack_left &&
           a.move_stack_formed == b.move_stack_formed;
}

bool same_state(const DiceState& a, const DiceState& b)
{
    // Generators are equal when their inner state is, so even a single draw that the reset did not
    // undo shows up here.
    return a.generator == b.generator && same_bytes(a.developer_switches, b.developer_switches) &&
           a.scripted_draws == b.scripted_draws;
}

bool same_state(const HeadlineState& a, const HeadlineState& b)
{
    // The pending headlines are compared as raw bytes, so characters left behind a text's
    // terminator count as a difference too.
    return a.log.headlines == b.log.headlines && a.log.log == b.log.log && a.status.text == b.status.text &&
           a.status.is_error == b.status.is_error && a.status.error_number == b.status.error_number &&
           same_bytes(a.pending_headlines, b.pending_headlines);
}

bool same_state(const ProgramState& a, const ProgramState& b)
{
    return same_bytes(a.config_block, b.config_block) && a.companion_programs.files == b.companion_programs.files &&
           a.companion_programs.mail_companion_exe == b.companion_programs.mail_companion_exe &&
           a.companion_programs.zip_companion_exe == b.companion_programs.zip_companion_exe;
}

bool same_state(const DeveloperLogState& a, const DeveloperLogState& b) { return a.lines == b.lines; }

bool same_state(const SeatState& a, const SeatState& b)
{
    const auto same_item = [](const ScenarioItem& x, const ScenarioItem& y) {
        return x.entry == y.entry && x.name == y.name && x.description == y.description;
    };
    // std::equal is given both ends of both lists, so lists of different length are unequal and
    // neither is read past its end.
    return same_bytes(a.player_staging, b.player_staging) && same_bytes(a.bid_winners, b.bid_winners) &&
           same_bytes(a.game_state_staging, b.game_state_staging) && a.selected_player_row == b.selected_player_row &&
           same_bytes(a.start_war_table, b.start_war_table) &&
           std::equal(a.scenario_items.begin(), a.scenario_items.end(), b.scenario_items.begin(),
                      b.scenario_items.end(), same_item);
}

bool same_state(const DialogState& a, const DialogState& b)
{
    return same_bytes(a.option_backup, b.option_backup) && same_bytes(a.option_links, b.option_links) &&
           a.sound_error_shown == b.sound_error_shown && a.master_password_hash == b.master_password_hash;
}

// A member added to one of these hand-compared structs needs its own term in the overload. The
// coverage test further down measures whole groups and does not look at which members are
// compared.
bool same_state(const CombatState& a, const CombatState& b)
{
    return same_bytes(a.last_battle, b.last_battle) && same_bytes(a.combat_block, b.combat_block) &&
           a.battle_screen == b.battle_screen && a.combat_step == b.combat_step &&
           same_bytes(a.chit_selection, b.chit_selection) && a.autogarrisonsetting == b.autogarrisonsetting &&
           a.seat_on_loan == b.seat_on_loan && a.log_list == b.log_list && a.log_hint == b.log_hint;
}

bool same_state(const GameDefinitionState& a, const GameDefinitionState& b)
{
    return same_bytes(a.button_defs, b.button_defs) && same_bytes(a.phase_defs, b.phase_defs) &&
           same_bytes(a.game_def, b.game_def) && a.application_help_file == b.application_help_file;
}

// Where one group lies in the context and whether it matched.
struct GroupCheck {
    const char* name;
    // Counted in bytes from the start of the context; the coverage test sorts by it.
    std::size_t offset;
    std::size_t size;
    // Tells the coverage test how much padding may stand in front of the group.
    std::size_t alignment;
    bool same;
};

// This has to stand below every same_state overload. Names in the unnamed namespace are not found
// by argument-dependent lookup, so an overload written later would be passed over: a plain type
// would fall back to the byte comparison and any other would fail to compile.
template <typename Group>
GroupCheck check_group(const char* name, const GameContext& live, const Group& live_group, const Group& fresh_group)
{
    // Taken from the live context alone; the fresh one is of the same type and so has the same
    // layout.
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&live_group) -
                                                 reinterpret_cast<const char*>(&live));
    return GroupCheck{name, offset, sizeof(Group), alignof(Group), same_state(live_group, fresh_group)};
}

// Relies on variables called live and fresh where it is used. The name in the report is made from
// the member itself, so the two cannot drift apart.
#define ARDENSK_GROUP(member) check_group(#member, live, live.member, fresh.member)

std::vector<GroupCheck> compare_groups(const GameContext& live, const GameContext& fresh)
{
    // The order of the entries does not matter, since the coverage test sorts them, but a group of
    // the context that is left out makes that test fail.
    return {
        ARDENSK_GROUP(store),           ARDENSK_GROUP(saved_game),     ARDENSK_GROUP(combat),
        ARDENSK_GROUP(buffers),         ARDENSK_GROUP(rules),          ARDENSK_GROUP(game_definition),
        ARDENSK_GROUP(dice),            ARDENSK_GROUP(program),        ARDENSK_GROUP(communication),
        ARDENSK_GROUP(developer_log),   ARDENSK_GROUP(seats),          ARDENSK_GROUP(dialogs),
        ARDENSK_GROUP(seat_passwords),  ARDENSK_GROUP(mark_lists),     ARDENSK_GROUP(reach),
        ARDENSK_GROUP(path),            ARDENSK_GROUP(move_stack),     ARDENSK_GROUP(placement),
        ARDENSK_GROUP(supply),          ARDENSK_GROUP(computer_play),  ARDENSK_GROUP(headlines),
        ARDENSK_GROUP(selection),       ARDENSK_GROUP(map_view),       ARDENSK_GROUP(map_actions),
        ARDENSK_GROUP(map_keyboard),    ARDENSK_GROUP(play_clock),      ARDENSK_GROUP(screen_layouts), ARDENSK_GROUP(phase_buttons),
        ARDENSK_GROUP(end_of_phase),    ARDENSK_GROUP(area_panel),     ARDENSK_GROUP(peace_edit),
        ARDENSK_GROUP(minicode_replay), ARDENSK_GROUP(transfers),
    };
}

#undef ARDENSK_GROUP

// Leaves no group as it started: the plain groups scribbled over byte by
// byte, the others given texts, list entries and draws.
void dirty_every_group(GameContext& context)
{
    scribble(context.store);
    scribble(context.saved_game);
    // The combat group also holds a list and a text, so it cannot be scribbled over as a whole;
    // its plain tables are done singly and the rest is set by hand.
    scribble(context.combat.last_battle);
    scribble(context.combat.combat_block);
    // Values set by hand must differ from the starting ones, or a member the reset forgot would
    // still compare equal.
    context.combat.battle_screen = 3;
    context.combat.combat_step = 14;
    context.combat.chit_selection[1] = 2;
    context.combat.autogarrisonsetting = 4;
    context.combat.seat_on_loan = 1;
    context.combat.log_list.push_back("The French attack");
    context.combat.log_hint = "The French attack";

    scribble(context.buffers);
    scribble(context.rules);
    scribble(context.game_definition.button_defs);
    scribble(context.game_definition.phase_defs);
    scribble(context.game_definition.game_def);
    context.game_definition.application_help_file = ".\\Data\\helpfiles\\game.chm";
    (void)context.dice.generator();
    scribble(context.dice.developer_switches);
    context.dice.scripted_draws.push_back(2);
    scribble(context.program.config_block);
    context.program.companion_programs.files.push_back("quorvel");
    context.program.companion_programs.mail_companion_exe = "quorvel";
    context.program.companion_programs.zip_companion_exe = "tressik";
    scribble(context.communication);
    context.developer_log.lines.push_back("France weighs an alliance");
    scribble(context.seats.player_staging);
    scribble(context.seats.bid_winners);
    scribble(context.seats.game_state_staging);
    context.seats.selected_player_row = 4;
    scribble(context.seats.start_war_table);
    context.seats.scenario_items.push_back(ScenarioItem{2, "Austerlitz", "The winter of 1805"});
    scribble(context.dialogs.option_backup);
    scribble(context.dialogs.option_links);
    context.dialogs.sound_error_shown = 1;
    context.dialogs.master_password_hash = "salt:hash";
    scribble(context.seat_passwords);
    scribble(context.mark_lists);
    scribble(context.reach);
    scribble(context.path);
    scribble(context.move_stack);
    scribble(context.placement);
    scribble(context.supply);
    scribble(context.computer_play);

    context.headlines.log.headlines.push_back("Paris falls");
    context.headlines.log.log.push_back("Paris falls");
    // Text, error flag and number are all filled because same_state checks the three separately.
    context.headlines.status = StatusLine{"No path", true, 12};
    scribble(context.headlines.pending_headlines);
    scribble(context.selection);
    scribble(context.map_view);
    scribble(context.map_actions);
    scribble(context.map_keyboard);
    scribble(context.play_clock);
    scribble(context.screen_layouts);
    scribble(context.phase_buttons);
    scribble(context.end_of_phase);
    scribble(context.area_panel);
    scribble(context.peace_edit);
    scribble(context.minicode_replay);
    scribble(context.transfers);
}

// Rounds an offset up to the next multiple of the alignment: 13 with alignment 8 gives 20 / 8 * 8
// = 16 in whole numbers, and 16 stays 16.
std::size_t aligned(std::size_t offset, std::size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

class ContextResetTest : public ContextTest {};

TEST_F(ContextResetTest, EveryGroupComesBackFromAResetAsAFreshContextStarts)
{
    const auto fresh = std::make_unique<GameContext>();
    // Dirtying comes before the reset for a reason: a group that reset_context() leaves out could
    // otherwise match simply because nothing had touched it.
    dirty_every_group(game_context);
    reset_context();

    // EXPECT lets the loop run on, so one run names every group that differs.
    for (const GroupCheck& group : compare_groups(game_context, *fresh))
        EXPECT_TRUE(group.same) << "the " << group.name << " group differs from a fresh one after the reset";
}

// The program's own context is built over the zero bytes of static storage
// and writes only what is not zero in its tables: it starts as a context
// built afresh does.
TEST_F(ContextResetTest, AContextBuiltOverZeroBytesStartsAsAFreshOne)
{
    const auto fresh = std::make_unique<GameContext>();
    // The byte array below comes from plain new, which promises no more than this alignment; a
    // context with stricter needs could not be built in it.
    static_assert(alignof(GameContext) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // make_unique clears the array to zero, which is the state the ZeroFilledStorage constructor
    // is told to expect.
    const auto zeros = std::make_unique<std::byte[]>(sizeof(GameContext));
    // The object is built inside the array, which goes on owning the memory; over_zeros must not
    // be deleted.
    GameContext* over_zeros = new (zeros.get()) GameContext(ZeroFilledStorage{});
    for (const GroupCheck& group : compare_groups(*over_zeros, *fresh))
        EXPECT_TRUE(group.same) << "the " << group.name << " group differs from a fresh one";
    // The array frees its bytes without running the context's destructor, so the strings and lists
    // inside have to be released here, while the memory still exists.
    std::destroy_at(over_zeros);
}

TEST_F(ContextResetTest, TheComparedGroupsCoverTheWholeContext)
{
    // Needed only as the second argument of compare_groups; this test looks at positions and
    // leaves the comparison results alone.
    const auto fresh = std::make_unique<GameContext>();
    std::vector<GroupCheck> groups = compare_groups(game_context, *fresh);
    std::sort(groups.begin(), groups.end(),
              [](const GroupCheck& a, const GroupCheck& b) { return a.offset < b.offset; });
    // End of the group before. The next one must start exactly there, rounded up to its own
    // alignment: after an end of 13, a group aligned to 8 belongs at 16, and one found at 24 means
    // that something unlisted lies between.
    std::size_t end = 0;
    for (const GroupCheck& group : groups) {
        EXPECT_EQ(group.offset, aligned(end, group.alignment)) << "something of the context stands before " << group.name;
        end = group.offset + group.size;
    }
    // What may follow the last group is the padding that rounds the context up to its own
    // alignment.
    EXPECT_EQ(aligned(end, alignof(GameContext)), sizeof(GameContext)) << "something of the context stands after the last group";
}

TEST_F(ContextResetTest, AResetKeepsTheDatabaseCountsFixed)
{
    // The reset must bring this back to the fixed counts, not to zero. Comparing the whole block
    // below covers the other counts as well.
    game_context.store.db_counts.unit_count = 3;
    reset_context();
    EXPECT_TRUE(same_bytes(game_context.store.db_counts, GED_COUNTS::fixed()));
}

}  // namespace
}  // namespace ardensk
