// The options "Integrated Email" and "Integrated Compression" are offered
// only while their companion program lies in the companions folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "ui/companion_programs.h"
#include "ui/program_state.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

class CompanionOptions : public ContextTest {
protected:
    // Members are constructed before this body runs, so the folder is made once TempGameFolder is
    // in place. It has to exist before place() is called, because an ofstream creates a file but
    // not its directory.
    CompanionOptions() { fs::create_directories(resolve_game_path(".\\companions")); }
    // The stream is a temporary, so the file is written and closed by the end of the statement and
    // is complete on disk when the search for companions runs.
    void place(const char* program) { std::ofstream(resolve_game_path(".\\companions") / program) << "program"; }
    TempGameFolder folder;
};

TEST_F(CompanionOptions, EachCompanionPresentAddsItsSwitchOffOnce)
{
    place(kMailCompanionName);
    place(kZipCompanionName);
    find_companion_programs();
    update_companion_options();
    // Repeated on purpose: a second update must not add the switches again. The two options then
    // fill slots 0 and 1, which is why the first free slot is 2 below.
    update_companion_options();
    const int email = find_option("Integrated Email");
    ASSERT_GE(email, 0);
    EXPECT_STREQ(option_table[email].text, "UIntegrated Email. Will Auto-Send Emails With PBEM Files");
    EXPECT_EQ(option_table[email].kind, OPTION_KIND_SWITCH);
    EXPECT_FALSE(is_integrated_email_on());
    const int compression = find_option("Integrated Compression");
    ASSERT_GE(compression, 0);
    EXPECT_STREQ(option_table[compression].text, "UIntegrated Compression. Will Automatically Zip/Unzip PBEM Files");
    EXPECT_EQ(find_free_option_slot(), 2);
}

TEST_F(CompanionOptions, AMissingMailCompanionTakesIntegratedEmailAwayAtTheNextShowing)
{
    place(kMailCompanionName);
    place(kZipCompanionName);
    find_companion_programs();
    update_companion_options();
    // Switched on first, so the test covers an option in use being withdrawn, not just one still
    // at its default.
    set_option_value("Integrated Email", 1, 0, 0);
    fs::remove(resolve_game_path(".\\companions") / kMailCompanionName);
    find_companion_programs();
    update_companion_options();
    EXPECT_EQ(find_option("Integrated Email"), -1);
    EXPECT_GE(find_option("Integrated Compression"), 0);
}

}  // namespace
}  // namespace ardensk
