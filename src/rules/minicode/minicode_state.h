// What the replay of received commands leaves for the map window and for
// its caller: whether the move playback buttons are to be shown, and how
// many records of the last replayed buffer were refused.
#pragma once

namespace ardensk {

struct MinicodeReplayState {
    int playback_buttons = -1;  ///< the map window's two playback buttons: 1 shown, 0 hidden, -1 never asked
    int refused_records = 0;    ///< records of the last replayed buffer that were refused, nothing of them applied
};

}  // namespace ardensk
