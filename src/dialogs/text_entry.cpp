/*
 * Decides what Enter, OK and Cancel do with one or two typed texts: a single field is accepted as
 * it stands, two fields only when they are equal, and a mismatch empties both for another try.
 */
#include "dialogs/text_entry.h"

#include <utility>

#include "platform/window_seam.h"

namespace ardensk {

namespace {

void wipe_text(std::string& text)
{
    // Overwritten first because clear() only resets the length and would leave the characters in
    // the buffer.
    for (char& c : text) c = '\0';
    text.clear();
}

}  // namespace

TextEntry::TextEntry(int mode, std::string first_prompt, std::string second_prompt)
    : mode_(mode), first_prompt_(std::move(first_prompt)), second_prompt_(std::move(second_prompt))
{
}

TextEntryStep TextEntry::accept(const std::string& text)
{
    accepted_ = text;
    return TextEntryStep::Accepted;
}

TextEntryStep TextEntry::compare()
{
    if (first == second) return accept(first);
    warning_ = true;
    window_seam().beep();
    wipe_text(first);
    wipe_text(second);
    return TextEntryStep::ReEnter;
}

TextEntryStep TextEntry::enter_in_first()
{
    if (second_field_shown()) return TextEntryStep::NextField;
    return accept(first);
}

TextEntryStep TextEntry::enter_in_second()
{
    // Outside password mode Enter in the second field does nothing, and only ok() compares the
    // two.
    if (mode_ != 1 || !second_field_shown()) return TextEntryStep::Stay;
    return compare();
}

TextEntryStep TextEntry::ok()
{
    return second_field_shown() ? compare() : accept(first);
}

TextEntryStep TextEntry::cancel()
{
    wipe_text(accepted_);
    return TextEntryStep::Cancelled;
}

void TextEntry::wipe()
{
    wipe_text(first);
    wipe_text(second);
    wipe_text(accepted_);
}

}  // namespace ardensk
