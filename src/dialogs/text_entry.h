// The text-entry window's rules (Ttextentry): one or two fields, plain text
// or a password shown as '*'; with two fields both entries must agree, or
// the window says "Please Re-Enter!", empties both and stays open. The form
// only draws the fields and hands their texts and keys over.
#pragma once

#include <string>

namespace ardensk {

inline constexpr const char* kReEnterText = "Please Re-Enter!";

/// What a key or button did to the window.
enum class TextEntryStep {
    Stay,       ///< nothing ends: the window stays open
    NextField,  ///< the focus moves to the second field
    Accepted,   ///< the window ends with OK; the text is accepted()
    ReEnter,    ///< the entries differ: the warning shows, both fields are emptied
    Cancelled,  ///< the window ends with Cancel
};

class TextEntry {
public:
    /// Mode 0 plain text, 1 password; an empty second prompt shows one field.
    TextEntry(int mode, std::string first_prompt, std::string second_prompt);

    bool second_field_shown() const { return !second_prompt_.empty(); }
    bool cancel_shown() const { return mode_ == 0; }
    bool warning_shown() const { return warning_; }

    std::string first;   ///< text of the first field
    std::string second;  ///< text of the second field

    TextEntryStep enter_in_first();
    TextEntryStep enter_in_second();
    TextEntryStep ok();
    TextEntryStep cancel();

    /// The accepted text (empty before OK or after Cancel).
    const std::string& accepted() const { return accepted_; }

    /// Empties every text it holds, so that no password stays in memory.
    void wipe();

private:
    TextEntryStep accept(const std::string& text);
    TextEntryStep compare();

    int mode_;
    std::string first_prompt_;
    std::string second_prompt_;
    std::string accepted_;
    bool warning_ = false;
};

}  // namespace ardensk
