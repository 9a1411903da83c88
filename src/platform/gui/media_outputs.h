// The sound and video outputs behind SoundPlayer and VideoPlayer, over Qt
// Multimedia. They live in the media module, a library of its own that the
// program loads at its first sound or video, so that Qt Multimedia and the
// sound libraries under it are not loaded at every start.
#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace ardensk::gui {

// One sound effect at a time.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound file, looping when asked; false when the output
    // reports an error at once.
    virtual bool play(const QUrl& file, bool loop) = 0;
    virtual void stop() = 0;
};

// A video shown in a panel.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;
    // Starts the video file in the panel; `on_stop` is called from the event
    // loop when it ends or fails. False when no media backend can play it
    // (nothing is called then).
    virtual bool play(QWidget* panel, const QUrl& file, std::function<void()> on_stop) = 0;
    virtual void stop() = 0;
};

// What the media module makes.
class MediaOutputs {
public:
    virtual ~MediaOutputs() = default;
    virtual std::unique_ptr<SoundOutput> make_sound() = 0;
    virtual std::unique_ptr<VideoOutput> make_video() = 0;
};

// The media module's outputs, the module loaded on the first call; nullptr
// when it cannot be loaded (nothing plays then).
MediaOutputs* media_outputs();

}  // namespace ardensk::gui

// The media module's one entry, found by name when the module is loaded.
extern "C" ardensk::gui::MediaOutputs* ardensk_media_outputs();
