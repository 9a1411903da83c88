// Screen layouts: a named arrangement of up to 100 unit boxes (controls),
// up to 100 text labels and two page buttons (scroll boxes), drawn over a
// window's canvas. Twenty layouts come with every scenario database and are
// saved with every game, run-time state included, byte for byte.
//
// Positions and sizes are in pixels of the window's canvas. Controls that
// bear the same name form one list; each control holds up to three units,
// one per layer, and layer k of every control of a list is page k + 1.
#pragma once

#include "model/layout/record_layout.h"

namespace ardensk {

/// Layers (pages) of a control.
inline constexpr int kScreenLayers = 3;
/// Controls and labels of a screen.
inline constexpr int kScreenElements = 100;

#pragma pack(push, 1)

/// One screen layout.
struct SCREEN {
    char name[20];                       ///< screen name (at most 19 characters), the key of every lookup
    MAP_POINT control_pos[100];          ///< [control] top left of the control box; x -1 = never framed
    MAP_POINT label_pos[100];            ///< [label] top left at which the caption is written
    std::int32_t control_size[100][2];   ///< [control] width [0] and height [1] of the control box
    std::int32_t label_size[100][2];     ///< [label] width [0] and height [1] of the label box; drawing stores the text width
    char label_name[100][20];            ///< [label] label name (may repeat), at most 19 characters
    char label_text[100][128];           ///< [label] caption, at most 127 characters
    std::uint8_t reserved_a[12800];      ///< stored with the layout; carries nothing
    char control_name[100][20];          ///< [control] control name; equal names form a list
    std::int32_t control_unit[3][100];   ///< [layer][control] unit 0..549 in that layer, -1 empty
    std::uint8_t reserved_b[100];        ///< stored with the layout; carries nothing
    std::int32_t layer_limit[100];       ///< [control] pages 1..3 a list steps through (read on its first control)
    std::uint8_t reserved_c[400];        ///< stored with the layout; carries nothing
    std::int32_t control_layer[100];     ///< [control] layer 0..2 shown; the first control's entry is its list's page
    char scroll_list[2][255];            ///< [scroll box] name of the control list it pages; empty = no such box
    std::uint8_t reserved_d[40];         ///< stored with the layout; carries nothing
    MAP_POINT scroll_pos[2];             ///< [scroll box] top left of the page button
    std::int32_t scroll_size[2][2];      ///< [scroll box] width [0] and height [1] of the page button
    char scroll_picture[4][255];         ///< button pictures: box 0 page 1, box 1 page 1, box 0 page 2, box 1 page 2; empty = frame
    std::uint8_t reserved_e[2];          ///< alignment, stored with the layout
    std::int32_t control_mark[100];      ///< [control] unit 0..549 marked in the control, -1 none
    std::uint8_t control_visible[100];   ///< [control] 1 when the control is drawn and framed
    std::uint8_t label_visible[100];     ///< [label] 1 when the caption is drawn
    std::int32_t selection[2];           ///< two selected element indexes 0..99 (control or label), -1 none; drawn red
    std::int32_t label_clicked;          ///< low byte 1 once a label hit test has succeeded; never cleared by the layout code
    std::int32_t selection_is_label[2];  ///< [selection] 1 the selection is a label, 0 a control
    std::int32_t unit_at_cursor;         ///< unit in the control last found by the control hit test, -1 none
    std::uint8_t reserved_f[4];          ///< stored with the layout; carries nothing

    void terminate_texts();
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(SCREEN, 37552);
ARDENSK_CHECK_OFFSET(SCREEN, name, 0);
ARDENSK_CHECK_OFFSET(SCREEN, control_pos, 20);
ARDENSK_CHECK_OFFSET(SCREEN, label_pos, 820);
ARDENSK_CHECK_OFFSET(SCREEN, control_size, 1620);
ARDENSK_CHECK_OFFSET(SCREEN, label_size, 2420);
ARDENSK_CHECK_OFFSET(SCREEN, label_name, 3220);
ARDENSK_CHECK_OFFSET(SCREEN, label_text, 5220);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_a, 18020);
ARDENSK_CHECK_OFFSET(SCREEN, control_name, 30820);
ARDENSK_CHECK_OFFSET(SCREEN, control_unit, 32820);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_b, 34020);
ARDENSK_CHECK_OFFSET(SCREEN, layer_limit, 34120);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_c, 34520);
ARDENSK_CHECK_OFFSET(SCREEN, control_layer, 34920);
ARDENSK_CHECK_OFFSET(SCREEN, scroll_list, 35320);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_d, 35830);
ARDENSK_CHECK_OFFSET(SCREEN, scroll_pos, 35870);
ARDENSK_CHECK_OFFSET(SCREEN, scroll_size, 35886);
ARDENSK_CHECK_OFFSET(SCREEN, scroll_picture, 35902);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_e, 36922);
ARDENSK_CHECK_OFFSET(SCREEN, control_mark, 36924);
ARDENSK_CHECK_OFFSET(SCREEN, control_visible, 37324);
ARDENSK_CHECK_OFFSET(SCREEN, label_visible, 37424);
ARDENSK_CHECK_OFFSET(SCREEN, selection, 37524);
ARDENSK_CHECK_OFFSET(SCREEN, label_clicked, 37532);
ARDENSK_CHECK_OFFSET(SCREEN, selection_is_label, 37536);
ARDENSK_CHECK_OFFSET(SCREEN, unit_at_cursor, 37544);
ARDENSK_CHECK_OFFSET(SCREEN, reserved_f, 37548);

inline void SCREEN::terminate_texts()
{
    terminate_text(name);
    for (int i = 0; i < 100; ++i) {
        label_name[i][19] = '\0';
        label_text[i][127] = '\0';
        control_name[i][19] = '\0';
    }
    for (int i = 0; i < 2; ++i) scroll_list[i][254] = '\0';
    for (int i = 0; i < 4; ++i) scroll_picture[i][254] = '\0';
}

}  // namespace ardensk
