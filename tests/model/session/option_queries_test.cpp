/*
 * Checks how options are looked up by name and how their value and on state follow from their
 * kind. Each test writes records into the option table through the fixture's entry() and then asks
 * the query functions, which search the table by text. An option's text is a group letter, a name
 * and, in some entries, a full stop with a longer description, and the name cases rest on that
 * shape.
 */
#include <gtest/gtest.h>

#include "model/layout/record_layout.h"
#include "model/session/option_queries.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

class OptionQueries : public ContextTest {
protected:
    // Builds the slot with an empty text and then overwrites its fields, so a case can pair any
    // kind with any on flag and stored value. The reference points at the record the queries read,
    // so a test can still change it afterwards.
    OPTION& entry(int slot, const char* text, int kind, int on, int value)
    {
        OPTION& option = build.option(slot, "", false);
        set_text(option.text, text);
        option.kind = kind;
        option.on = static_cast<std::uint8_t>(on);
        option.value = value;
        return option;
    }

    ScenarioBuilder build;
};

TEST_F(OptionQueries, ANameMatchesTheWholeTextTheKeyOrTheKeyWithoutItsLetter)
{
    entry(3, "GPBEM-HotSeat Passwords. Seats guard their turns", OPTION_KIND_SWITCH, 1, 0);
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"PBEM-HotSeat Passwords", 3},                            // key without the group letter
        {"GPBEM-HotSeat Passwords", 3},                           // the key
        {"GPBEM-HotSeat Passwords. Seats guard their turns", 3},  // the whole text
        {"PBEM-HotSeat", -1},                                     // a part of the name
        {"pbem-hotseat passwords", -1},                           // case counts
        {"PBEM-HotSeat Passwords. Seats guard their turns", -1},  // the text without its letter
        {"", -1},
        {nullptr, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(find_option(c.name), c.expected) << (c.name ? c.name : "null");
    EXPECT_TRUE(is_hotseat_passwords_on());
}

TEST_F(OptionQueries, ValueByKind)
{
    // A switch reads as its on flag and ignores the stored value: Music holds 9 but reads 1, and
    // Political Shading holds 3 but reads 0. A number reads as the value stored, here 10. The two
    // pair entries are stored as on and still answer off.
    entry(0, "UMusic", OPTION_KIND_SWITCH, 1, 9);
    entry(1, "UMap Scroll Delay", OPTION_KIND_NUMBER, 1, 10);
    entry(2, "GWar Pair", OPTION_KIND_WAR_PAIR, 1, 4);
    entry(4, "GBorder Pair", OPTION_KIND_BORDER_PAIR, 1, 4);
    entry(5, "UPolitical Shading", OPTION_KIND_SWITCH, 0, 3);
    const struct {
        const char* name;
        int value;
        bool on;
    } cases[] = {
        {"Music", 1, true},
        {"Map Scroll Delay", 10, true},
        {"War Pair", -1, false},     // pair options have no value
        {"Border Pair", -1, false},
        {"Political Shading", 0, false},
        {"Sound Effects", -1, false},  // no such option: off
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_option_value(c.name), c.value) << c.name;
        EXPECT_EQ(is_option_on(c.name), c.on) << c.name;
    }
    EXPECT_TRUE(is_music_on());
    EXPECT_FALSE(is_political_shading_on());
}

TEST_F(OptionQueries, FreeEntriesAndTheFirstMatchInIndexOrder)
{
    OPTION& freed = entry(1, "GGuard Commitment", OPTION_KIND_SWITCH, 1, 0);
    entry(6, "UGuard Commitment. A second entry", OPTION_KIND_SWITCH, 0, 0);
    EXPECT_EQ(find_option("Guard Commitment"), 1);
    // A slot of -1 frees the record although its text stays, so the search must look at the slot
    // as well as the text. It then goes on to index 6, which is switched off.
    freed.slot = -1;
    EXPECT_EQ(find_option("Guard Commitment"), 6);
    EXPECT_FALSE(is_option_on("Guard Commitment"));
}

}  // namespace
}  // namespace ardensk
