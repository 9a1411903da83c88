// The map's message actions by e-mail: who a message is addressed to, and
// the "mailto:" links handed to the desktop, whose every part is
// percent-encoded, whose addresses are plain ones and which fit in 2000
// bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pbem_mail_links.h"
#include "games/player_record.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "support/comm_fixture.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// A desktop that takes every link and remembers it.
class LinkDesktop final : public GameHost {
public:
    // Registers the object as the game host, so code that hands out a link reaches this recorder.
    // The destructor installs a null host again, or the program would keep a pointer to a dead
    // object. Copying is deleted because the end of a copy would also remove the host while the
    // first object is still in use.
    LinkDesktop() { install_game_host(this); }
    ~LinkDesktop() override { install_game_host(nullptr); }
    LinkDesktop(const LinkDesktop&) = delete;
    LinkDesktop& operator=(const LinkDesktop&) = delete;

    // The host calls down to set_map_action_mode do nothing that these tests look at. Only
    // open_mail_link keeps what it is given.
    void set_turn_controls(int) override {}
    void headlines_changed() override {}
    void show_battle_window(int, int) override {}
    int choose_external_combat(int, int) override { return 2; }
    void show_computer_phase(const std::string&) override {}
    void end_computer_phase() override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    void update_nation_panels() override {}
    void show_turn_info() override {}
    void clear_map_selection(MapSelectionPart) override {}
    void set_map_action_mode(int) override {}
    // Answers true for each link, so a mail action that returns 0 in these tests was turned down
    // before or without the desktop refusing it.
    bool open_mail_link(const std::string& link) override
    {
        links.push_back(link);
        return true;
    }

    std::vector<std::string> links;
};

class MailLinks : public CommTest {
protected:
    // Seen from Britain's machine, France to move in the land movement.
    MailLinks()
    {
        become_machine(kCommBritain);
        set_text(player_info[kCommFrance].email, "napoleon@paris.fr");
        set_text(player_info[kCommBritain].email, "pitt@london.uk");
        set_text(player_info[kCommSpain].email, "godoy@madrid.es");
    }

    // A member is built before the constructor body of MailLinks runs and destroyed before the
    // CommTest base, so the host is in place for the whole test.
    LinkDesktop desktop;
};

// The first argument is the sender and the second the recipient: the link goes to France's address
// while the subject says it comes from Great Britain.
TEST_F(MailLinks, ADiplomaticMessageNamesGameSenderAndWhoPlaysNowEncoded)
{
    EXPECT_EQ(mail_diplomatic_message(kCommBritain, kCommFrance), 1);

    ASSERT_EQ(desktop.links.size(), 1u);
    // Only the "mailto:" and "?subject=" framing stays literal. In the values @ becomes %40, a
    // space %20, the square brackets %5B and %5D, and the round ones %28 and %29, so the subject
    // reads "[Test Game]Diplomatic Message From Great Britain (France Playing Land Movement
    // Phase)".
    EXPECT_EQ(desktop.links[0],
              "mailto:napoleon%40paris.fr?subject=%5BTest%20Game%5DDiplomatic%20Message%20From%20Great%20Britain%20"
              "%28France%20Playing%20Land%20Movement%20Phase%29");
}

TEST_F(MailLinks, AMailToAllListsTheOtherEmailSeatsAndWhoPlaysNow)
{
    EXPECT_EQ(mail_all_pbem_players("News"), 1);

    ASSERT_EQ(desktop.links.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so the result 0 means the
    // link begins with this text. The comma stays unencoded because it separates the two
    // recipients, while the @ inside each address is encoded.
    EXPECT_EQ(desktop.links[0].rfind("mailto:napoleon%40paris.fr,godoy%40madrid.es?subject=News%20%28France", 0), 0u)
        << desktop.links[0];
    EXPECT_EQ(desktop.links[0].find("pitt"), std::string::npos) << "the local seat is not mailed";
}

TEST_F(MailLinks, AnAddressOrNameThatWouldAddFieldsToTheLinkAddsNone)
{
    // A question mark would begin the header fields of a mailto link and an ampersand would begin
    // a further one. The address is refused outright, while the game name is free text and is
    // encoded instead.
    set_text(player_info[kCommFrance].email, "napoleon@paris.fr?attach=/etc/passwd");
    set_text(game_state.game_name, "Game&body=hello");

    EXPECT_EQ(mail_diplomatic_message(kCommBritain, kCommFrance), 0) << "an address that is not plain is refused";
    set_text(player_info[kCommFrance].email, "napoleon@paris.fr");
    ASSERT_EQ(mail_diplomatic_message(kCommBritain, kCommFrance), 1);
    // One link after two calls shows that the refused call handed nothing to the desktop.
    EXPECT_EQ(desktop.links.size(), 1u);
    EXPECT_NE(desktop.links[0].find("Game%26body%3Dhello"), std::string::npos) << desktop.links[0];
    // The link carries the subject as its single field, so a bare ampersand could only have come
    // from the game name.
    EXPECT_EQ(desktop.links[0].find('&'), std::string::npos);
}

TEST_F(MailLinks, ALinkLongerThanTheLimitIsNotOpened)
{
    // The letter x needs no encoding, so the subject takes 1990 bytes. With the 7 of "mailto:" and
    // the 9 of "?subject=" that makes 2006, over the limit of 2000 before an address is added.
    EXPECT_EQ(mail_all_pbem_players(std::string(1990, 'x')), 0);
    EXPECT_TRUE(desktop.links.empty());
    EXPECT_TRUE(all_players_link(std::string(1990, 'x')).empty());
}

struct AddressCase {
    const char* address;
    bool plain;
};

class PlainAddress : public ::testing::TestWithParam<AddressCase> {};

// No name generator is given for this suite, so its cases are numbered, and the address is added
// to the failure text to tell them apart.
TEST_P(PlainAddress, IsOneNameAtOneDomainOfSafeCharacters)
{
    EXPECT_EQ(is_plain_email_address(GetParam().address), GetParam().plain) << GetParam().address;
}

// Dots, a plus sign and a hyphen are accepted. An empty name or domain, a second @, a comma, an
// ampersand, a space and a percent sign are refused, so "ney%40example.org" does not pass as an
// address that is already encoded.
INSTANTIATE_TEST_SUITE_P(Addresses, PlainAddress,
                         ::testing::Values(AddressCase{"ney@example.org", true},
                                           AddressCase{"first.last+ardensk@mail-host.example", true},
                                           AddressCase{"", false}, AddressCase{"@example.org", false},
                                           AddressCase{"ney@", false}, AddressCase{"ney@a@b", false},
                                           AddressCase{"ney@example.org,spy@example.org", false},
                                           AddressCase{"ney@example.org&cc=spy", false},
                                           AddressCase{"ney @example.org", false},
                                           AddressCase{"ney%40example.org", false}));

TEST_F(MailLinks, TheRecipientsAreOneNationOrEveryMajorButTheSender)
{
    mark_message_recipients(kCommBritain, kCommSpain);
    EXPECT_EQ(message_recipients()[kCommSpain], 1);
    EXPECT_EQ(message_recipients()[kCommFrance], 0);

    // A recipient of -1 stands for the major powers other than the sender. The loop looks at the
    // ten nations, so a mark on a minor nation fails as well.
    mark_message_recipients(kCommBritain, -1);
    for (int nation = 0; nation < 10; ++nation)
        EXPECT_EQ(message_recipients()[static_cast<std::size_t>(nation)],
                  nation != kCommBritain && is_major_power(nation) ? 1 : 0)
            << nation;
    mark_message_recipients(kCommBritain, kCommBritain);
    EXPECT_EQ(message_recipients()[kCommBritain], 0) << "never the sender";

    clear_message_recipients();
    for (const int mark : message_recipients()) EXPECT_EQ(mark, 0);
}

}  // namespace
}  // namespace ardensk
