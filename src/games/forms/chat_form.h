// TChat: the chat window of a game outside e-mail play, opened by the map's
// message action. Its tick list shows the nations taking part in the
// conversation and changes them at once; texts go nowhere, for the game
// has no way to carry them.
#pragma once

#include <QLineEdit>

#include "platform/gui/check_list_box.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class TChat : public gui::Form {
public:
    TChat();

    // Colours and pictures.
    void FormCreate();
    // Each showing: the ten nations, ticked by their marks.
    void FormActivate();
    void CheckListBox1ClickCheck();
    void SpeedButton1Click();

    gui::ImageBox* Image1 = nullptr;              ///< the background picture
    gui::Label* Label1 = nullptr;                 ///< "Nation(s) in Conversation:"
    gui::CheckListBox* CheckListBox1 = nullptr;   ///< the nations, ticked when taking part
    gui::Label* Label2 = nullptr;                 ///< "Text to Send:"
    QLineEdit* Edit1 = nullptr;                   ///< the text to send; Enter is taken and does nothing
    gui::Label* Label3 = nullptr;                 ///< "Conversation:"
    gui::Memo* Memo1 = nullptr;                   ///< the conversation (nothing writes to it)
    gui::SpeedButton* SpeedButton1 = nullptr;     ///< OK: hides the window

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace ardensk
