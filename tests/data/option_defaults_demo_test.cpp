// The options defaults file of the demo game folder: the builder writes it
// from the scenario's own options, so reading it back changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "built_scenario.h"
#include "dialogs/option_defaults_file.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"

namespace ardensk {
namespace {

TEST(OptionDefaultsDemo, TheDefaultsFileHoldsTheScenariosOwnOptions)
{
    const std::filesystem::path file = test::built_game_folder() / "Data" / "kvl_default_settings.dat";
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(test::load_built_scenario(), DB_OK);
    OPTION before[kOptionCount];
    std::memcpy(static_cast<void*>(before), option_table.data(), sizeof before);
    for (OPTION& option : option_table) {
        if (option.in_use() && option.kind != OPTION_KIND_NUMBER) option.on = option.on == 1 ? 0 : 1;
        if (option.in_use() && option.kind == OPTION_KIND_NUMBER) option.value += 1;
    }
    ASSERT_TRUE(read_default_settings(file.string()));
    EXPECT_EQ(std::memcmp(before, option_table.data(), sizeof before), 0);
}

}  // namespace
}  // namespace ardensk
