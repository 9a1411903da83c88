/*
 * Keeps the headlines and the status line in one shared object each, created on first use and
 * handed out by reference. Dated headlines are formatted first and then pass through the same
 * insertion as plain ones, which keeps both lists in step.
 */
#include "ui/headline_log.h"

#include <cstdio>

#include "model/store/store.h"

namespace ardensk {

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

}  // namespace

HeadlineLog& headline_log()
{
    static HeadlineLog log;
    return log;
}

const char* month_name(int month)
{
    // Outside 0..11 the name is empty, so a dated line simply lacks its month.
    return month >= 0 && month < 12 ? kMonthNames[month] : "";
}

void add_headline(const std::string& text)
{
    const char* month = month_name(game_state.month);
    char line[kMessageBufferSize];
    // Month 0 of 1805 gives "1805, Jan text"; snprintf cuts a line that outgrows the buffer.
    std::snprintf(line, sizeof line, "%d, %.3s %s", static_cast<int>(game_state.year), month, text.c_str());
    add_headline_text(line);
}

void add_headline_text(const std::string& text)
{
    HeadlineLog& log = headline_log();
    log.headlines.insert(log.headlines.begin(), text);
    log.log.insert(log.log.begin(), text);
}

void clear_headlines()
{
    headline_log().headlines.clear();
    headline_log().log.clear();
}

StatusLine& status_line()
{
    static StatusLine line;
    return line;
}

void show_status(const std::string& text)
{
    // Replacing the whole record also drops the flag and number of an earlier error.
    status_line() = StatusLine{text, false, -1};
}

}  // namespace ardensk
