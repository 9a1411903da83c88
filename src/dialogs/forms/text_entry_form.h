// Ttextentry: the modal window in which a player types a text or a
// password, once or twice alike. It draws the fields and buttons and hands
// the typed texts and the keys to its rules (TextEntry), which decide when
// it ends and what it accepted.
#pragma once

#include <QLineEdit>
#include <string>

#include "dialogs/text_entry.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class Ttextentry : public gui::Form {
public:
    /// Mode 0 plain text, 1 password (shown as '*', without Cancel); an
    /// empty prompt hides its field.
    Ttextentry(int mode, const std::string& second_prompt, const std::string& first_prompt, const std::string& title);
    ~Ttextentry() override;

    /// Shows the window modally. True with the accepted text in `entered`
    /// on OK; false with `entered` empty when it was cancelled or closed.
    bool ask(std::string& entered);

    gui::ImageBox* textdlgbkgnd;
    gui::Label* Label3;  ///< title
    gui::Label* Label1;  ///< first prompt
    gui::Label* Label2;  ///< second prompt
    gui::Label* Label4;  ///< "Please Re-Enter!"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    gui::SpeedButton* SpeedButton1;  ///< OK
    gui::SpeedButton* SpeedButton2;  ///< Cancel

private:
    void place_prompt(gui::Label* label, QLineEdit* edit, const std::string& prompt, int top, bool password);
    void take_texts();
    void empty_fields();
    void follow(TextEntryStep step);

    TextEntry entry_;
};

}  // namespace ardensk
