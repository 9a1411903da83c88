// The mail companion against a real mail server on the loopback: the
// settings go to the companion, the turn file reaches every other major
// power, and a refusal of the server reaches the player.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "companion_folder.h"
#include "games/companion_calls.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "smtp_test_server.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;
using namespace major_powers;
using test::SmtpTls;

constexpr const char* kUser = "marshal";
constexpr const char* kPassword = "Austerlitz<&>1805";
// The path keeps its backslashes, and resolve_game_path turns it into the place on disk. The
// mail's subject is expected to be this text unchanged, while the attachment keeps only the part
// after the last backslash.
constexpr const char* kTurnFile = ".\\commout\\Europe_France_1805_3.pbm";

// Each test runs on a fresh game folder with its own server and installed companions, once for
// each way of speaking TLS. France is the sender, Britain and Austria are the expected recipients.
// The constructor only prepares data, so a test calls configure() before email_send().
class MailCompanion : public ContextTest, public ::testing::WithParamInterface<SmtpTls> {
protected:
    MailCompanion() : server(folder.path() / "server", GetParam(), kUser, kPassword)
    {
        test::install_companions();
        builder.nation(kFrance, "France", NATION_KIND_MAJOR);
        builder.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        builder.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        // A minor power with a valid address: if the choice of recipients went by address alone,
        // it would turn up as a third one.
        builder.nation(8, "Bavaria", NATION_KIND_MINOR);
        set_text(player_info[kFrance].email, "emperor@paris.example");
        set_text(player_info[kBritain].email, "pitt@london.example");
        set_text(player_info[kAustria].email, "francis@vienna.example");
        set_text(player_info[8].email, "max@munich.example");
        set_text(game_state.game_name, "Europe");
        test::write_file(resolve_game_path(kTurnFile), test::every_byte(40));
    }

    // Sets the account as the settings dialog does, and lets the companion
    // trust the test server's self-signed certificate.
    int configure(const char* password)
    {
        const int result = email_config(server.server_name(), kUser, password);
        // Appended after email_config so that the line joins the settings already there. The
        // stream is a temporary, closed at the end of the statement, so the line is on disk before
        // a test sends anything.
        std::ofstream(resolve_game_path(kMailSettingsFile), std::ios::app)
            << "<certificate_file>" << server.certificate().string() << "</certificate_file>\n";
        return result;
    }

    // Declared before the server, which is built from folder.path(). Destruction runs the other
    // way, so the server has stopped before its folder goes.
    TempGameFolder folder;
    test::SmtpTestServer server;
    ScenarioBuilder builder;
    ScriptedSeam seam;
};

TEST_P(MailCompanion, TheServerReceivesTheTurnFileFromTheSenderForEveryOtherMajorPower)
{
    ASSERT_TRUE(server.running());
    ASSERT_EQ(configure(kPassword), 1);
    // The last message explains a failure; the check for an empty list is needed because back() on
    // an empty vector is undefined.
    ASSERT_EQ(email_send(kFrance, kTurnFile), 1) << (seam.messages.empty() ? "" : seam.messages.back().text);
    EXPECT_TRUE(seam.messages.empty());

    const auto mails = server.mails();
    // One mail carries both recipients, not one mail for each. ASSERT stops here, as the lines
    // below index mails[0].
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sender, "emperor@paris.example");
    // The comparison is exact, order included: neither the sender nor Bavaria may appear.
    EXPECT_EQ(mails[0].recipients, (std::vector<std::string>{"pitt@london.example", "francis@vienna.example"}));
    EXPECT_EQ(mails[0].subject, kTurnFile);
    EXPECT_NE(mails[0].body.find("Player From: France"), std::string::npos);
    EXPECT_NE(mails[0].body.find("Game Name: Europe"), std::string::npos);
    EXPECT_EQ(test::file_content(mails[0].folder / "Europe_France_1805_3.pbm"), test::every_byte(40));
    EXPECT_FALSE(fs::exists(resolve_game_path(kCompanionCommandFile)));
}

// The password lives only in the companion's settings file, readable by
// its owner alone; no other file of the game folder ever held it.
TEST_P(MailCompanion, ThePasswordIsKeptOnlyInAFileOfItsOwner)
{
    ASSERT_EQ(configure(kPassword), 1);
    const fs::path settings = resolve_game_path(kMailSettingsFile);
    struct stat mode {};
    ASSERT_EQ(::stat(settings.c_str(), &mode), 0);
    // The mask drops the file type bits; 0600 is reading and writing for the owner and nothing for
    // group or others.
    EXPECT_EQ(mode.st_mode & 0777, 0600u);
    for (const auto& entry : fs::recursive_directory_iterator(folder.path() / "companions")) {
        if (!entry.is_regular_file() || entry.path() == settings) continue;
        EXPECT_EQ(test::file_content(entry.path()).find(kPassword), std::string::npos) << entry.path();
    }
}

TEST_P(MailCompanion, AWrongPasswordIsRefusedWithTheServersAnswerShownToThePlayer)
{
    // The settings accept a wrong password, since configuring still returns 1; the refusal comes
    // only when the mail is sent.
    ASSERT_EQ(configure("Waterloo"), 1);
    const fs::path working_folder = fs::current_path();
    const int result = email_send(kFrance, kTurnFile);
    // The working folder is compared before any other check, so it must be unchanged even after a
    // failed send.
    EXPECT_EQ(fs::current_path(), working_folder);
    EXPECT_EQ(result, 5);
    ASSERT_EQ(seam.messages.size(), 1u);
    // rfind with position 0 tests only the start of the text, so the result 0 means that the
    // message begins with this line.
    EXPECT_EQ(seam.messages[0].text.rfind("Email Send ERROR! Code = 5\n", 0), 0u) << seam.messages[0].text;
    // 535 is the SMTP reply for failed authentication, so the server's own answer must be part of
    // the message.
    EXPECT_NE(seam.messages[0].text.find("535"), std::string::npos) << seam.messages[0].text;
    EXPECT_TRUE(server.mails().empty());
    EXPECT_TRUE(fs::exists(resolve_game_path(kTurnFile)));
}

INSTANTIATE_TEST_SUITE_P(Tls, MailCompanion, ::testing::Values(SmtpTls::StartTls, SmtpTls::Implicit),
                         [](const auto& tls) { return tls.param == SmtpTls::StartTls ? "StartTls" : "Implicit"; });

}  // namespace
}  // namespace ardensk
