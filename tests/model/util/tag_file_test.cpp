/*
 * Checks how a tagged value is read from a settings file made of lines such as <user>abc</user>.
 * The answer has two levels: no value at all when the file cannot be opened, and an empty string
 * when it opens but holds no usable line for the tag.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/util/tag_file.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

void write_text(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps the "\r\n" case exact on every platform. Opening also empties the file, so
    // the cases can share one name.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST(TagFile, ValueOfTheFirstCompleteLineOfTheTag)
{
    struct Case {
        const char* what;
        std::string contents;
        const char* tag;
        const char* value;
    };
    // The value runs from the end of the opening tag to the next '<', so "<user>abc<" is enough
    // and the closing name plays no part. Blanks ahead of the tag are ignored but other text is
    // not, and blanks inside the value are kept. A line with an empty value or without a closing
    // '<' does not end the search; a later line can still supply the value.
    const Case cases[] = {
        {"plain", "<user>abc</user>\n", "user", "abc"},
        {"blanks around the line", "  \t<user>abc<\n", "user", "abc"},
        {"blanks inside the value stay", "<user> a b <\n", "user", " a b "},
        {"windows line ends", "<outgoing_smtp>smtp.example.org</outgoing_smtp>\r\n", "outgoing_smtp",
         "smtp.example.org"},
        {"one tag among others", "<outgoing_smtp>mail<\n<user>me<\n<password>pw<\n", "password", "pw"},
        {"empty value passed over", "<user></user>\n<user>later</user>\n", "user", "later"},
        {"no closing bracket passed over", "<user>open\n<user>closed<\n", "user", "closed"},
        {"first value wins", "<user>first<\n<user>second<\n", "user", "first"},
        {"last line without line end", "<user>end<", "user", "end"},
        {"only the empty value", "<user></user>\n", "user", ""},
        {"letter case of the tag counts", "<User>abc<\n", "user", ""},
        {"longer tag", "<username>abc<\n", "user", ""},
        {"text ahead of the tag", "x<user>abc<\n", "user", ""},
        {"no such tag", "<password>pw<\n", "user", ""},
        {"empty file", "", "user", ""},
        {"long line before", std::string(600, 'y') + "\n<user>abc<\n", "user", "abc"},
    };
    TempGameFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_text(folder.path() / "settings.txt", c.contents);
        const auto value = read_tag_value("settings.txt", c.tag);
        // A missing tag still has to give a value here, the empty string. The check stops the test
        // before an empty optional is dereferenced.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(TagFile, FileThatCannotBeOpenedGivesNoText)
{
    TempGameFolder folder;
    EXPECT_FALSE(read_tag_value("missing.txt", "user").has_value());
    EXPECT_FALSE(read_tag_value(nullptr, "user").has_value());
}

TEST(TagFile, ReadOnlyFileIsRead)
{
    TempGameFolder folder;
    const auto path = folder.path() / "companions" / "settings.txt";
    std::filesystem::create_directories(path.parent_path());
    write_text(path, "<user>reader<\n");
    // With write permission gone, opening the file for reading and writing would fail for an
    // ordinary user, so the reader has to ask for reading alone. The call below also spells folder
    // and file in another letter case.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const auto value = read_tag_value(".\\Companions\\SETTINGS.txt", "user");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, "reader");
}

}  // namespace
}  // namespace ardensk
