// The headline log and the status line of the map window, kept as model
// state: the rules report into them, and the map window shows them.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

// The two lists always hold the same lines at the same positions, newest
// first: the headline list on the action panel and the log window's list.
struct HeadlineLog {
    std::vector<std::string> headlines;
    std::vector<std::string> log;
};

HeadlineLog& headline_log();

// The three-letter abbreviations the dated headlines use, from the month
// names "January" .. "December".
const char* month_name(int month);

// Adds "year, Mon text" (the current date of the game) on top of both lists.
void add_headline(const std::string& text);

// Adds the text as it stands on top of both lists.
void add_headline_text(const std::string& text);

// Empties both lists.
void clear_headlines();

// The status line: white information text or a red error line.
struct StatusLine {
    std::string text;
    bool is_error = false;
    int error_number = -1;  // the error text line shown, -1 for information
};

StatusLine& status_line();

// Shows an information text in white; an empty text clears the line.
void show_status(const std::string& text);

}  // namespace ardensk
