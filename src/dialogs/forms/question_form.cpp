/*
 * Lays out a question window from a QuestionWindow and blocks in ask() until a button or key
 * settles the answer. Clicks and accepted keys meet in answer(), which stores the result before
 * closing the modal loop, and ask() then returns that stored value. GameWindowSeam turns the
 * game's requests for messages and questions into such windows, and sends password prompts to
 * Ttextentry instead.
 */
#include "dialogs/forms/question_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <tuple>
#include <vector>

#include "dialogs/forms/text_entry_form.h"
#include "platform/gui/parchment_inks.h"
#include "rules/questions/question_texts.h"

namespace ardensk {

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 260;
constexpr int kButtonMargin = 8;

}  // namespace

Tplayerqa::Tplayerqa(const QuestionWindow& window) : Form("playerqa"), window_(window)
{
    playerqabkgnd = gui::make_component<gui::ImageBox>(*this, this, "playerqabkgnd");
    Label3 = gui::make_component<gui::Label>(*this, this, "Label3");
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    SpeedButton8 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton8");
    SpeedButton9 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton9");
    SpeedButton1 = gui::make_component<gui::SpeedButton>(*this, this, "SpeedButton1");
    SpeedButton8->on_click = [this] { answer(ANSWER_YES); };
    SpeedButton9->on_click = [this] { answer(ANSWER_NO); };
    SpeedButton1->on_click = [this] { answer(ANSWER_CANCEL); };
    on_key_down = [this](int key) { key_down(key); };

    gui::lay_dialog_background(*this, *playerqabkgnd, kWidth, kHeight, ".\\Graphics\\ui\\windows\\playerqabkgnd.bmp");

    // Dark letters on the light parchment of the background: the title
    // (the dialog's only one) large, the question in ink, the prompt red.
    Label3->set_caption(window_.title);
    QFont title_font = Label3->font();
    title_font.setPointSize(16);
    title_font.setBold(true);
    Label3->setFont(title_font);
    Label3->set_colours(gui::kParchmentTitleInk, Qt::black, true);
    Label3->auto_size();
    Label3->resize(Label3->width() + 4, Label3->height() + 4);  // room for the bold letters' edges
    Label3->move((kWidth - Label3->width()) / 2, 16);
    // The title starts at 16, so 24 plus its height leaves 8 pixels below it before the question.
    int top = 24 + Label3->height();
    for (auto [label, text, colour] : {std::tuple{Label1, &window_.question, gui::kParchmentInk},
                                       std::tuple{Label2, &window_.prompt, gui::kParchmentWarningInk}}) {
        label->set_caption(*text);
        label->set_colours(colour, Qt::black, true);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The height follows from wrapping the text at 380 pixels, so a longer question pushes the
        // prompt further down. Nothing here keeps long texts clear of the buttons at the bottom
        // edge.
        label->setGeometry(20, top, kWidth - 40, label->heightForWidth(kWidth - 40));
        top += label->height() + 8;
    }

    SpeedButton8->load_picture(window_.shows_no ? ".\\Graphics\\ui\\buttons\\yes.bmp" : ".\\Graphics\\ui\\buttons\\ok.bmp",
                               true);
    SpeedButton9->load_picture(".\\Graphics\\ui\\buttons\\no.bmp", true);
    SpeedButton1->load_picture(".\\Graphics\\ui\\buttons\\cancel.bmp", true);
    SpeedButton9->setVisible(window_.shows_no);
    SpeedButton1->setVisible(window_.shows_cancel);
    std::vector<gui::SpeedButton*> shown{SpeedButton8};
    if (window_.shows_no) shown.push_back(SpeedButton9);
    if (window_.shows_cancel) shown.push_back(SpeedButton1);
    // Dividing by one more than the number of buttons spaces their centres evenly: one button sits
    // at 210, three at 105, 210 and 315. Hidden buttons are left out of the count, so they leave
    // no gap.
    const int step = kWidth / static_cast<int>(shown.size() + 1);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        gui::SpeedButton* button = shown[i];
        button->move(step * static_cast<int>(i + 1) - button->width() / 2, kHeight - button->height() - kButtonMargin);
    }
}

int Tplayerqa::ask()
{
    // Set anew for each call, so that a window closed without passing through answer() counts as
    // cancelled.
    answer_ = ANSWER_CANCEL;
    centre_over_active_window();
    show_modal();
    return answer_;
}

void Tplayerqa::answer(int result)
{
    answer_ = result;
    // Yes and No both close with MODAL_OK; ask() tells them apart by answer_, not by the modal
    // result.
    close_modal(result == ANSWER_CANCEL ? gui::MODAL_CANCEL : gui::MODAL_OK);
}

void Tplayerqa::key_down(int key)
{
    // 0 means the key answers nothing in this window, which then stays open.
    int result = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) result = question_key_answer(window_, QUESTION_KEY_ENTER, 0);
    else if (key == Qt::Key_Escape) result = question_key_answer(window_, QUESTION_KEY_ESCAPE, 0);
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        result = question_key_answer(window_, QUESTION_KEY_LETTER, static_cast<char>('a' + (key - Qt::Key_A)));
    if (result != 0) answer(result);
}

void GameWindowSeam::show_message(const std::string& title, const std::string& text, bool beep_first)
{
    // The beep has to come first, since the next call returns only once the player has closed the
    // window.
    if (beep_first) beep();
    ask_in_question_window(QuestionWindow{title, text, "", false, false});
}

int GameWindowSeam::ask_question(const std::string& title, const std::string& first_line,
                                 const std::string& second_line)
{
    return ask_in_question_window(QuestionWindow{title, first_line, second_line, true, true});
}

int GameWindowSeam::ask_in_question_window(const QuestionWindow& window)
{
    Tplayerqa form(window);
    return form.ask();
}

void GameWindowSeam::show_announcement(const std::string& form_name)
{
    // Shows the first top-level form with this name and waits for it to close. Windows that are
    // not a gui::Form are passed over, and an unknown name shows nothing.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<gui::Form*>(window);
        if (form != nullptr && form->form_name() == form_name) {
            form->show_modal();
            return;
        }
    }
}

bool GameWindowSeam::ask_password(const std::string& title, const std::string& first_prompt,
                                  const std::string& second_prompt, std::string& entered)
{
    // Mode 1 makes it a password window. The constructor takes the second prompt before the first,
    // so the swapped order here is needed.
    Ttextentry form(1, second_prompt, first_prompt, title);
    return form.ask(entered);
}

}  // namespace ardensk
