/*
 * Plays sounds and a panel's video through outputs made by a library that is loaded at run time.
 * The video player passes itself to its output as the listener, so an end or an error comes back
 * through video_stopped to finish. finish alone calls the end callback, and playing_ lets it
 * through once for each play.
 */
#include "platform/gui/media.h"

#include <QLibrary>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/gui/bitmap.h"
#include "platform/gui/media_outputs.h"
#include "platform/paths.h"

namespace ardensk::gui {

namespace {

QUrl file_url(const std::string& game_path)
{
    return QUrl::fromLocalFile(QString::fromStdString(resolve_game_path(game_path).string()));
}

}  // namespace

MediaOutputs* media_outputs()
{
    // Loaded once and kept to the end: the outputs it made may live until
    // the program ends.
    static MediaOutputs* const outputs = [] () -> MediaOutputs* {
        // Destroying the QLibrary object does not unload the module, so the pointer returned here
        // stays valid.
        QLibrary module(QStringLiteral(ARDENSK_MEDIA_MODULE));
        const auto entry = reinterpret_cast<MediaOutputs* (*)()>(module.resolve("ardensk_media_outputs"));
        return entry != nullptr ? entry() : nullptr;
    }();
    return outputs;
}

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::play(const std::string& game_path, bool loop)
{
    stop();
    if (!game_file_exists(game_path)) return true;
    MediaOutputs* outputs = media_outputs();
    if (outputs == nullptr) return false;
    output_ = outputs->make_sound();
    return output_->play(file_url(game_path), loop);
}

void SoundPlayer::stop()
{
    if (output_) output_->stop();
}

VideoPlayer::VideoPlayer(QWidget* panel) : panel_(panel) {}

VideoPlayer::~VideoPlayer()
{
    // Cleared first, so that a stop reported while the output is destroyed finds nothing to call.
    on_end_ = nullptr;
    playing_ = false;
    output_.reset();
}

void VideoPlayer::play(const std::string& game_path, std::function<void()> on_end)
{
    on_end_ = std::move(on_end);
    playing_ = true;
    MediaOutputs* outputs = game_file_exists(game_path) ? media_outputs() : nullptr;
    if (outputs != nullptr) {
        // One output for the panel: it lays its picture into the panel once.
        if (!output_) output_ = outputs->make_video();
        if (output_->play(panel_, file_url(game_path), *this)) return;
    }
    QTimer::singleShot(0, panel_, [this] { finish(); });
}

void VideoPlayer::stop()
{
    if (output_) output_->stop();
    finish();
}

void VideoPlayer::finish()
{
    if (!playing_) return;
    playing_ = false;
    if (output_) output_->stop();
    // Moved to a local first, so that a callback that starts another play can set on_end_ anew.
    if (auto done = std::move(on_end_)) done();
}

}  // namespace ardensk::gui
