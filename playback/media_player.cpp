#include "playback/media_player.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "playback/audio_playbin.h"
#include "playback/bus_wait.h"
#include "playback/bus_watch.h"
#include "playback/gst_handles.h"
#include "playback/gst_runtime.h"
#include "playback/playback_error.h"
#include "playback/song_file.h"
#include "playback/song_span.h"

namespace playback {
namespace {

// An unplayable file must fail inside Open well within the user's patience.
constexpr std::chrono::milliseconds kOpenCeiling{2000};
// A seek on a prerolled local file lands in milliseconds; the ceiling only
// guards against a pipeline that never settles.
constexpr GstClockTime kSeekCeiling = 2 * GST_SECOND;

std::int64_t NsToMs(gint64 ns) { return ns / GST_MSECOND; }

}  // namespace

struct MediaPlayer::Impl {
  explicit Impl(const std::string& audio_sink)
      : playbin(CreateAudioPlaybin(audio_sink)),
        bus(gst_element_get_bus(playbin.get())),
        watch(bus.get(), [this](GstMessage* message) { HandleBusMessage(message); }) {}

  void HandleBusMessage(GstMessage* message);
  void EndOfStream();
  void Preroll(const std::string& path);
  void SetState(GstState state);
  void SeekTo(std::int64_t position_ms);
  void RefreshLength();
  std::int64_t CurrentPositionMs() const;
  bool AtEnd() const;
  void RequireOpen() const;
  void ThrowPendingError();
  [[noreturn]] void Fail(lyrics::Report reason) const;
  PlaybackError SongError(lyrics::Report reason) const;

  PipelinePtr playbin;
  BusPtr bus;
  BusWatch watch;
  std::string file_name;
  SongFile song_file;
  // Positions, seeks and the length are in song time: the MP3 encoder delay
  // GStreamer plays is not part of the song.
  SongSpan span;
  bool output_missing = false;
  bool playing = false;
  bool at_end = false;
  std::int64_t length_ms = 0;
  double rate = 1.0;
  // Position queries fail for a moment around state changes; the last good
  // reading stands in.
  mutable std::int64_t last_position_ms = 0;
  // A streaming error or a failure of the end-of-stream handler arrives on the
  // bus with no caller to throw to; the next Play or SeekMs raises it.
  std::exception_ptr pending_error;
  std::function<void()> end_of_stream;
};

void MediaPlayer::Impl::HandleBusMessage(GstMessage* message) {
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
      EndOfStream();
      break;
    case GST_MESSAGE_DURATION_CHANGED:
      RefreshLength();
      break;
    case GST_MESSAGE_ERROR:
      pending_error = std::make_exception_ptr(SongError(
          {.code = lyrics::Code::kGStreamerError, .text = song_file.InUserTerms(ErrorDescription(message), file_name)}));
      break;
    default:
      break;
  }
}

void MediaPlayer::Impl::EndOfStream() {
  at_end = true;
  RefreshLength();
  if (!end_of_stream) return;
  try {
    end_of_stream();
  } catch (const std::exception&) {
    pending_error = std::current_exception();
  }
}

void MediaPlayer::Impl::Preroll(const std::string& path) {
  song_file = SongFile(path);
  span = ReadSongSpan(song_file);
  g_object_set(playbin.get(), "uri", song_file.Uri().c_str(), nullptr);
  const GstStateChangeReturn change = gst_element_set_state(playbin.get(), GST_STATE_PAUSED);
  if (change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL) return;
  const BusWaitResult result = WaitForAsyncDone(
      bus.get(), change == GST_STATE_CHANGE_ASYNC ? kOpenCeiling : std::chrono::milliseconds{0});
  if (result.kind == BusWaitResult::Kind::kDone) return;
  gst_element_set_state(playbin.get(), GST_STATE_NULL);
  lyrics::Report reason = result.error;
  if (result.kind == BusWaitResult::Kind::kError) {
    reason.text = song_file.InUserTerms(reason.text, path);
  } else {
    reason = {.code = lyrics::Code::kNotReadyInTime, .number = kOpenCeiling.count() / 1000};
  }
  song_file = {};
  throw PlaybackError({.code = lyrics::Code::kSongFailed, .path = path, .reasons = {std::move(reason)}});
}

void MediaPlayer::Impl::SetState(GstState state) {
  if (gst_element_set_state(playbin.get(), state) != GST_STATE_CHANGE_FAILURE) return;
  const BusWaitResult result = WaitForAsyncDone(bus.get(), std::chrono::milliseconds{0});
  Fail(result.kind == BusWaitResult::Kind::kError ? result.error
                                                 : lyrics::Report{.code = lyrics::Code::kStateChangeFailed});
}

// Every seek carries the rate: a flushing seek starts a new segment, and the
// segment is where the rate lives, so a plain seek would drop back to 1x.
void MediaPlayer::Impl::SeekTo(std::int64_t position_ms) {
  const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
  if (!gst_element_seek(playbin.get(), rate, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET,
                        span.StreamNs(position_ms * GST_MSECOND), GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE)) {
    Fail({.code = lyrics::Code::kSeekRefused, .number = position_ms});
  }
  // A flushing seek makes the pipeline preroll again; get_state returns once
  // it has, so the position reads the target from here on.
  if (gst_element_get_state(playbin.get(), nullptr, nullptr, kSeekCeiling) ==
      GST_STATE_CHANGE_FAILURE) {
    Fail({.code = lyrics::Code::kSeekFailed, .number = position_ms});
  }
  at_end = false;
  last_position_ms = position_ms;
}

void MediaPlayer::Impl::RefreshLength() {
  gint64 duration_ns = 0;
  // An mp3's length is only estimated at first and may be unknown (-1) for a
  // moment; keep the last good value rather than report that.
  if (span.length_ns > 0) {
    length_ms = NsToMs(span.length_ns);
  } else if (gst_element_query_duration(playbin.get(), GST_FORMAT_TIME, &duration_ns) && duration_ns > 0) {
    length_ms = NsToMs(span.SongNs(duration_ns));
  }
}

std::int64_t MediaPlayer::Impl::CurrentPositionMs() const {
  gint64 position_ns = 0;
  if (gst_element_query_position(playbin.get(), GST_FORMAT_TIME, &position_ns) && position_ns >= 0) {
    last_position_ms = NsToMs(span.SongNs(position_ns));
  }
  return last_position_ms;
}

bool MediaPlayer::Impl::AtEnd() const {
  return at_end || (length_ms > 0 && CurrentPositionMs() >= length_ms);
}

void MediaPlayer::Impl::RequireOpen() const {
  if (file_name.empty()) throw PlaybackError({.code = lyrics::Code::kNoSongOpen});
}

void MediaPlayer::Impl::ThrowPendingError() {
  if (pending_error) std::rethrow_exception(std::exchange(pending_error, nullptr));
}

PlaybackError MediaPlayer::Impl::SongError(lyrics::Report reason) const {
  return PlaybackError({.code = lyrics::Code::kSongFailed, .path = file_name, .reasons = {std::move(reason)}});
}

void MediaPlayer::Impl::Fail(lyrics::Report reason) const { throw SongError(std::move(reason)); }

MediaPlayer::MediaPlayer(const std::string& audio_sink) {
  EnsureGstInitialized();
  impl_ = std::make_unique<Impl>(audio_sink);
}

MediaPlayer::~MediaPlayer() = default;

const std::string& MediaPlayer::FileName() const { return impl_->file_name; }

bool MediaPlayer::IsOpen() const { return !impl_->file_name.empty(); }

void MediaPlayer::Open(const std::string& path) {
  Close();
  impl_->Preroll(path);
  impl_->file_name = path;
  impl_->output_missing = playback::AudioOutputMissing(impl_->playbin.get());
  impl_->RefreshLength();
  // Past the encoder delay, so the song starts at its first sample.
  if (impl_->rate != 1.0 || impl_->span.lead_ns > 0) impl_->SeekTo(0);
}

void MediaPlayer::Close() {
  // Going to NULL also flushes the bus, so no message of this song reaches
  // the next one.
  gst_element_set_state(impl_->playbin.get(), GST_STATE_NULL);
  impl_->song_file = {};
  impl_->span = {};
  impl_->output_missing = false;
  impl_->file_name.clear();
  impl_->playing = false;
  impl_->at_end = false;
  impl_->length_ms = 0;
  impl_->last_position_ms = 0;
  impl_->pending_error = nullptr;
}

void MediaPlayer::Play() {
  impl_->RequireOpen();
  impl_->ThrowPendingError();
  if (impl_->AtEnd()) impl_->SeekTo(0);
  impl_->SetState(GST_STATE_PLAYING);
  impl_->playing = true;
}

void MediaPlayer::Pause() {
  impl_->RequireOpen();
  if (!impl_->playing) return Play();
  impl_->SetState(GST_STATE_PAUSED);
  impl_->playing = false;
}

void MediaPlayer::Stop() {
  impl_->RequireOpen();
  impl_->SetState(GST_STATE_PAUSED);
  impl_->playing = false;
  impl_->SeekTo(0);
}

bool MediaPlayer::IsPlaying() const { return impl_->playing; }

std::int64_t MediaPlayer::PositionMs() const { return IsOpen() ? impl_->CurrentPositionMs() : 0; }

void MediaPlayer::SeekMs(std::int64_t position_ms) {
  if (!IsOpen()) return;
  impl_->ThrowPendingError();
  const std::int64_t last_ms = impl_->length_ms > 0 ? impl_->length_ms : position_ms;
  impl_->SeekTo(std::clamp<std::int64_t>(position_ms, 0, std::max<std::int64_t>(last_ms, 0)));
}

std::int64_t MediaPlayer::LengthMs() const { return IsOpen() ? impl_->length_ms : 0; }

bool MediaPlayer::AudioOutputMissing() const { return impl_->output_missing; }

void MediaPlayer::SetRate(double rate) {
  if (!(rate > 0.0)) throw PlaybackError({.code = lyrics::Code::kRateNotPositive});
  if (rate == impl_->rate) return;
  impl_->rate = rate;
  if (IsOpen()) impl_->SeekTo(impl_->CurrentPositionMs());
}

double MediaPlayer::Rate() const { return impl_->rate; }

void MediaPlayer::SetEndOfStreamHandler(std::function<void()> handler) {
  impl_->end_of_stream = std::move(handler);
}

}  // namespace playback
