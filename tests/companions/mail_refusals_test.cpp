// Values that would change what the mail companion does (another recipient,
// another attachment) are refused before the command file is written.
#include <gtest/gtest.h>

#include "companion_folder.h"
#include "games/companion_calls.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;
using namespace major_powers;

// Each row spoils a single field and keeps the others valid, so a refusal can be put down to that
// field.
struct RefusalCase {
    const char* what;
    const char* game_name;
    const char* sender_address;
    const char* recipient_address;
    const char* sender_name;
};

// GoogleTest finds this by the argument's namespace and prints the label in place of the raw bytes
// of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { print_fields(os, "what", c.what); }

// Kept free of a parameter so that TEST_F can use it too; MailRefusal adds the parameter for
// TEST_P.
class MailCall : public ContextTest {
protected:
    MailCall() { test::install_companions(); }
    TempGameFolder folder;
    ScenarioBuilder builder;
    ScriptedSeam seam;
};

class MailRefusal : public MailCall, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MailRefusal, AValueThatIsNotWhatItShouldBeNeverReachesTheCommandFile)
{
    const RefusalCase& c = GetParam();
    builder.nation(kFrance, c.sender_name, NATION_KIND_MAJOR);
    builder.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
    set_text(player_info[kFrance].email, c.sender_address);
    set_text(player_info[kBritain].email, c.recipient_address);
    set_text(game_state.game_name, c.game_name);
    // The turn file exists, so a missing attachment cannot be the reason for the refusal.
    test::write_file(resolve_game_path(".\\commout\\turn.pbm"), "turn");

    EXPECT_EQ(email_send(kFrance, ".\\commout\\turn.pbm"), kCompanionInputRefused);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text.rfind("Email Send ERROR! Code = -1\n", 0), 0u) << seam.messages[0].text;
    // A completed send leaves no command file either; the return code checked above tells the two
    // apart.
    EXPECT_FALSE(fs::exists(resolve_game_path(kCompanionCommandFile)));
}

// In the first row the game name would break into "Europe" and a second line,
// "Attachment=/etc/passwd". The rows cover both "\r\n" and a bare "\n", and two recipients fail
// without any line break: "Pitt" has no @ and the other is empty.
INSTANTIATE_TEST_SUITE_P(
    Values, MailRefusal,
    ::testing::Values(
        RefusalCase{"a game name with a line break", "Europe\r\nAttachment=/etc/passwd", "emperor@paris.example",
                    "pitt@london.example", "France"},
        RefusalCase{"a recipient with a line break", "Europe", "emperor@paris.example",
                    "pitt@london.example\r\nrecipient=spy@else.example", "France"},
        RefusalCase{"a recipient that is no address", "Europe", "emperor@paris.example", "Pitt", "France"},
        RefusalCase{"no recipient address", "Europe", "emperor@paris.example", "", "France"},
        RefusalCase{"a sender that is no address", "Europe", "emperor at paris", "pitt@london.example",
                    "France"},
        RefusalCase{"a nation name with a line feed", "Europe", "emperor@paris.example", "pitt@london.example",
                    "France\nAttachment=/etc/passwd"}));

// Besides line breaks in the password and the user, the rows try a server name with a space and an
// empty password; all four must give the same refusal.
TEST_F(MailCall, TheSettingsAreRefusedWhenAValueWouldSpanLines)
{
    for (const auto& [server, user, password] :
         {std::tuple{"mail.example", "me", "secret\nsmtp=evil.example"}, std::tuple{"mail example", "me", "secret"},
          std::tuple{"mail.example", "me\r\nsmtp=evil.example", "secret"}, std::tuple{"mail.example", "me", ""}}) {
        // The seam gathers messages across the rounds, so without this the second round would
        // count two and fail the check for exactly one.
        seam.messages.clear();
        EXPECT_EQ(email_config(server, user, password), kCompanionInputRefused) << server << user;
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text.rfind("Email Config ERROR! Code = -1\n", 0), 0u);
        EXPECT_FALSE(fs::exists(resolve_game_path(kCompanionCommandFile)));
        // Refused values must not be saved either. No round configures successfully, so the file
        // must be absent after each one.
        EXPECT_FALSE(fs::exists(resolve_game_path(kMailSettingsFile)));
    }
}

}  // namespace
}  // namespace ardensk
