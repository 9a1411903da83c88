// Sound and video: ".wav" sounds played without waiting, and the intro video
// in a panel with notification of its end, through the media module's
// outputs (loaded when something first plays).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/media_outputs.h"

class QWidget;

namespace ardensk::gui {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    // Plays the ".wav" at a game path, looping when asked; a missing file
    // plays nothing. False when the sound output reports an error or the
    // media module cannot be loaded.
    bool play(const std::string& game_path, bool loop = false);
    void stop();

private:
    std::unique_ptr<SoundOutput> output_;
};

class VideoPlayer final : private VideoStopListener {
public:
    explicit VideoPlayer(QWidget* panel);
    ~VideoPlayer();

    // Plays the video at a game path in the panel. `on_end` is called once,
    // from the event loop, when the video ends, is stopped, or cannot be
    // played at all (missing file, unknown format, no media backend), so
    // that nothing waits for ever on a video that never starts.
    void play(const std::string& game_path, std::function<void()> on_end);
    void stop();
    bool playing() const { return playing_; }

private:
    void video_stopped() override { finish(); }
    void finish();

    QWidget* panel_;
    std::unique_ptr<VideoOutput> output_;
    std::function<void()> on_end_;
    bool playing_ = false;
};

}  // namespace ardensk::gui
