// The mail companion's reading of the command file: records end with CR LF,
// and a value that would bring records of its own is refused.
#include <gtest/gtest.h>

#include "command_file.h"
#include "support/case_print.h"

namespace ardensk::companions {
namespace {

TEST(CommandFile, AMailsRecordsAreReadWithTheBodysLineFeedsKept)
{
    std::string failure;
    // The pieces join into one text. Only CR LF ends a record, so the single line feeds in the
    // body belong to its value, and the Attachment record begins after the body's CR LF. A
    // repeated recipient adds to the list in order.
    const auto commands = parse_command_file(
        "from=emperor@paris.example\r\nrecipient=pitt@london.example\r\nrecipient=francis@vienna.example\r\n"
        "subject=.\\commout\\turn.pbm\r\nbody=Player From: France\nGame Name: Europe\nGame Version: 1\r\n"
        "Attachment=/games/commout/turn.pbm\r\n",
        failure);
    ASSERT_TRUE(commands.has_value()) << failure;
    // A command file that carries a mail must not be taken for one that carries settings.
    EXPECT_FALSE(commands->settings());
    EXPECT_EQ(commands->from, "emperor@paris.example");
    EXPECT_EQ(commands->recipients, (std::vector<std::string>{"pitt@london.example", "francis@vienna.example"}));
    EXPECT_EQ(commands->body, "Player From: France\nGame Name: Europe\nGame Version: 1");
    EXPECT_EQ(commands->attachment, "/games/commout/turn.pbm");
}

// A command file that must be refused as a whole, with a label for the test output.
struct RefusedCase {
    const char* what;
    const char* text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { print_fields(os, "what", c.what); }

class RefusedCommandFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandFile, IsNotCarriedOut)
{
    std::string failure;
    EXPECT_FALSE(parse_command_file(GetParam().text, failure).has_value());
    // A refusal must also give its reason.
    EXPECT_FALSE(failure.empty());
}

// The bare carriage return and the lone line feed each try to start an Attachment record inside
// another value. In the second attachment case, both records are well formed and only the
// repetition is wrong.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedCommandFile,
    ::testing::Values(RefusedCase{"a password record", "smtp=mail.example\r\nuser=me\r\npasswd=secret\r\n"},
                      RefusedCase{"a bare carriage return", "from=a@b.example\rAttachment=/etc/passwd\r\n"},
                      RefusedCase{"a line feed outside the body", "subject=x\nAttachment=/etc/passwd\r\n"},
                      RefusedCase{"a second attachment", "Attachment=/a\r\nAttachment=/etc/passwd\r\n"},
                      RefusedCase{"an unknown key", "cc=someone@else.example\r\n"},
                      RefusedCase{"a record without a key", "=x\r\n"}));

}  // namespace
}  // namespace ardensk::companions
