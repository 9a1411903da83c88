// Which texts may go into the mail companion's command file: addresses
// that are addresses, and values on one line.
#include <gtest/gtest.h>

#include "games/mail_values.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

struct AddressCase {
    const char* text;
    bool address;
};

void PrintTo(const AddressCase& c, std::ostream* os) { print_fields(os, "text", c.text); }

// Each case below runs as a test of its own, so one wrong verdict does not hide the others.
class MailAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(MailAddress, OnlyAPlainAddressIsAnAddress)
{
    EXPECT_EQ(is_email_address(GetParam().text), GetParam().address);
}

// The refused texts each break a rule: no domain, no dot in the domain, two at signs, a leading or
// doubled dot, a blank, a hyphen starting the domain, angle brackets, or a line break that would
// begin another entry.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MailAddress,
    ::testing::Values(AddressCase{"emperor@paris.example", true}, AddressCase{"j.o'neil+turns@mail.co.uk", true},
                      AddressCase{"", false}, AddressCase{"emperor", false}, AddressCase{"emperor@paris", false},
                      AddressCase{"a@b@c.example", false}, AddressCase{".a@b.example", false},
                      AddressCase{"a..b@c.example", false}, AddressCase{"a b@c.example", false},
                      AddressCase{"a@-b.example", false}, AddressCase{"<a@b.example>", false},
                      AddressCase{"a@b.example\r\nrecipient=spy@else.example", false},
                      AddressCase{"a@b.example\nAttachment=/etc/passwd", false}));

TEST(MailValues, ControlCharactersAndServerNamesAreTold)
{
    EXPECT_TRUE(has_control_character("Europe\r\nAttachment=/etc/passwd"));
    // The length of 3 keeps the zero byte inside the string; the literal alone would end after its
    // first letter.
    EXPECT_TRUE(has_control_character(std::string("a\0b", 3)));
    // Accented letters are bytes above 0x7F, negative where char is signed, and must not count as
    // control characters.
    EXPECT_FALSE(has_control_character("Grande Armée"));
    for (const char* server : {"mail.example", "mail.example:587", "smtps://mail.example:465", "[::1]:25"})
        EXPECT_TRUE(is_mail_server(server)) << server;
    for (const char* server : {"", "mail.example/x", "mail example", "-oProxy", "http://mail.example", "a\r\nb"})
        EXPECT_FALSE(is_mail_server(server)) << server;
}

}  // namespace
}  // namespace ardensk
