/*
 * Turns the mail account's settings into tagged lines of text and back. Reading takes the file
 * line by line, and a line enclosed in one of the four known tags has its value unescaped into
 * that tag's field. Writing escapes the values, fills a temporary file beside the target and
 * renames it over the target, so a reader finds either the old settings or the new ones.
 */
#include "mail_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ardensk::companions {

namespace fs = std::filesystem;

namespace {

// '<' would end the value for a reader that takes the text up to the next
// '<', so the three markup characters are written as entities.
std::string escaped(const std::string& value)
{
    // '&' is escaped as well, which keeps a value that already looks like an entity intact: "&lt;"
    // is written as "&amp;lt;" and read back as "&lt;".
    std::string text;
    for (const char c : value) {
        if (c == '&') text += "&amp;";
        else if (c == '<') text += "&lt;";
        else if (c == '>') text += "&gt;";
        else text += c;
    }
    return text;
}

std::string unescaped(std::string_view value)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string text;
    // One pass from left to right: i jumps past an entity once it is replaced, so the result is
    // not decoded a second time and "&amp;lt;" gives "&lt;", not "<". An '&' that begins none of
    // the three entities is copied as it stands.
    for (std::size_t i = 0; i < value.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities) {
            if (value.compare(i, entity.size(), entity) != 0) continue;
            text += c;
            i += entity.size();
            replaced = true;
            break;
        }
        if (!replaced) text += value[i++];
    }
    return text;
}

// The value of a line "<tag>value</tag>", when the line is of that tag.
std::optional<std::string> tag_value(std::string_view line, std::string_view tag)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    // The size is tested first so that the two tags cannot overlap and the subtraction below
    // cannot wrap. "<user>bob</user>" has 16 characters; less 6 and 7, the 3 of the value remain.
    // "<user></user>" gives an empty value, not nullopt.
    if (line.size() < open.size() + close.size() || line.substr(0, open.size()) != open ||
        line.substr(line.size() - close.size()) != close)
        return std::nullopt;
    return unescaped(line.substr(open.size(), line.size() - open.size() - close.size()));
}

bool write_all(int fd, const std::string& text)
{
    std::size_t done = 0;
    // A write may take just part of the text, so the loop goes on from where it stopped; one
    // interrupted by a signal is tried again.
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::optional<MailSettings> read_mail_settings(const fs::path& file)
{
    std::ifstream in(file);
    if (!in) return std::nullopt;
    MailSettings settings;
    const std::pair<const char*, std::string*> tags[] = {{"outgoing_smtp", &settings.smtp},
                                                         {"user", &settings.user},
                                                         {"password", &settings.password},
                                                         {"certificate_file", &settings.certificate_file}};
    std::string line;
    // Lines with other tags are passed over, and when a tag is repeated the last line wins.
    while (std::getline(in, line))
        for (const auto& [tag, value] : tags)
            if (auto found = tag_value(line, tag)) *value = std::move(*found);
    return settings;
}

bool write_mail_settings(const fs::path& file, const MailSettings& settings, std::string& failure)
{
    std::string text = "<quorvelconfig>\n";
    text += "<outgoing_smtp>" + escaped(settings.smtp) + "</outgoing_smtp>\n";
    text += "<user>" + escaped(settings.user) + "</user>\n";
    text += "<password>" + escaped(settings.password) + "</password>\n";
    if (!settings.certificate_file.empty())
        text += "<certificate_file>" + escaped(settings.certificate_file) + "</certificate_file>\n";
    text += "</quorvelconfig>\n";

    // Beside the target, because rename cannot cross file systems. A leftover of the same name is
    // removed first, as O_EXCL would refuse to open it.
    const fs::path temporary = file.string() + ".new-" + std::to_string(::getpid());
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        failure = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    // The mode is set again in case the file system ignored the one asked.
    const bool written = ::fchmod(fd, 0600) == 0 && write_all(fd, text) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason of an earlier failure is kept here; if the writing
    // went well, errno comes from close or rename instead.
    const int saved_errno = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = "cannot write " + file.string() + ": " + std::strerror(written ? errno : saved_errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace ardensk::companions
