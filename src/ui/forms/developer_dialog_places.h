// The measures of the developer dialog and the helpers that put its
// captions and controls in place, shared by the files that build it.
#pragma once

#include <QRect>
#include <QString>
#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/small_controls.h"

namespace ardensk::developer_places {

inline constexpr int kWidth = 1014;
inline constexpr int kHeight = 727;
inline constexpr int kLineHeight = 22;
inline constexpr int kLeftWidth = 500;
inline constexpr int kLogLeft = 690;

/// The text as the controls take it.
inline QString text_of(const std::string& text) { return QString::fromStdString(text); }

/// A check box with its caption, one line high.
inline void place_check(gui::CheckBox* box, const char* caption, int left, int top, int width)
{
    box->setText(caption);
    box->setGeometry(left, top, width, kLineHeight);
}

/// A label with its caption.
inline void place_label(gui::Label* label, const char* caption, QRect where)
{
    label->set_caption(caption);
    label->setGeometry(where);
}

/// A push button drawn with its caption only.
inline void place_button(gui::SpeedButton* button, const char* caption, QRect where)
{
    button->set_caption(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setGeometry(where);
}

}  // namespace ardensk::developer_places
