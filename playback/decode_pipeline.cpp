/*
 * Decodes a song into mid and side samples by pulling blocks from an appsink. The constructor
 * opens the file, reads its span and builds the pipeline. Run starts it and loops: PullBlock waits
 * briefly for a block, splits it into mid_ and side_ and passes them to a SampleWindow set up
 * around the consumer. The loop ends when the window is full, the stream ends or the caller
 * cancels; errors are polled from the bus in the same thread and leave as a PlaybackError through
 * Fail.
 */
#include "playback/decode_pipeline.h"

#include <gst/app/gstappsink.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>

#include "playback/gst_runtime.h"
#include "playback/playback_error.h"
#include "playback/song_file.h"

namespace playback {
namespace {

// The longest wait for a block, and so the longest a cancel waits unseen.
constexpr GstClockTime kPullTimeout = 20 * GST_MSECOND;
// How far past the length GStreamer reports the decode may run before it is
// asked again: an MP3's length is an estimate from its first frames until
// the whole file has been read.
constexpr std::int64_t kPastLengthMs = 5000;

// The caps fix the format that Samples() casts to. sync=false hands blocks over without waiting
// for a clock, and max-buffers makes the decoder wait when the consumer falls behind, which bounds
// the memory used.
const std::string kDescription =
    "uridecodebin name=source ! audioconvert ! audioresample ! "
    "capsfilter caps=audio/x-raw,format=F32LE,layout=interleaved,channels=2,rate=" +
    std::to_string(analysis::kSampleRate) +
    " ! appsink name=samples sync=false enable-last-sample=false max-buffers=32";

// Holds a buffer mapped for reading, and unmaps it whatever happens.
class MappedBuffer {
 public:
  explicit MappedBuffer(GstBuffer* buffer) : buffer_(buffer) {
    mapped_ = gst_buffer_map(buffer_, &map_, GST_MAP_READ);
  }
  ~MappedBuffer() {
    if (mapped_) gst_buffer_unmap(buffer_, &map_);
  }
  MappedBuffer(const MappedBuffer&) = delete;
  MappedBuffer& operator=(const MappedBuffer&) = delete;

  bool Mapped() const { return mapped_; }
  // Interleaved left and right.
  std::span<const float> Samples() const {
    return {reinterpret_cast<const float*>(map_.data), map_.size / sizeof(float)};
  }

 private:
  GstBuffer* buffer_;
  GstMapInfo map_{};
  bool mapped_ = false;
};

std::int64_t NsToSamples(std::int64_t ns) {
  // The scaling function keeps the product of ns and rate from overflowing 64 bits. ns must not be
  // negative, as it is cast to unsigned.
  return static_cast<std::int64_t>(
      gst_util_uint64_scale_round(static_cast<guint64>(ns), analysis::kSampleRate, GST_SECOND));
}

}  // namespace

DecodePipeline::DecodePipeline(const std::string& path, std::int64_t max_ms)
    : file_name_(std::filesystem::path(path).filename().string()),
      song_(path),
      span_(ReadSongSpan(song_)),
      max_ms_(max_ms) {
  EnsureGstInitialized();
  GError* raw_error = nullptr;
  GstElement* made = gst_parse_launch(kDescription.c_str(), &raw_error);
  ErrorPtr error(raw_error);
  // gst_parse_launch can return a pipeline and an error together. Owning the pipeline first means
  // it is released when Fail throws.
  if (made) pipeline_.reset(GST_ELEMENT(gst_object_ref_sink(made)));
  if (!pipeline_ || error) {
    Fail(error ? lyrics::Report{.code = lyrics::Code::kGStreamerError, .text = error->message}
               : lyrics::Report{.code = lyrics::Code::kDecodePipelineFailed});
  }
  const ElementPtr source(gst_bin_get_by_name(GST_BIN(pipeline_.get()), "source"));
  g_object_set(source.get(), "uri", song_.Uri().c_str(), nullptr);
  sink_.reset(gst_bin_get_by_name(GST_BIN(pipeline_.get()), "samples"));
  bus_.reset(gst_element_get_bus(pipeline_.get()));
}

DecodePipeline::End DecodePipeline::Run(analysis::SampleConsumer& consumer, const std::atomic<bool>& cancelled,
                                        const ProgressHandler& progress) {
  if (gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    // The bus may already hold the reason, which says more than the general code below.
    ThrowPendingError();
    Fail({.code = lyrics::Code::kDecodeStartFailed});
  }
  analysis::SampleWindow window(consumer, NsToSamples(span_.lead_ns));
  window.SetLimit(CeilingSamples(0));
  // No ceiling on a slow start: loading a SoundFont on a busy machine can take
  // many seconds, and a cancel ends any wait.
  std::int64_t length_ms = 0;
  while (!cancelled.load()) {
    // The limit may rest on a length that was guessed too low, so it is asked for again before
    // stopping. With 60000 ms reported the limit is 65000 ms; if the report has grown to 70000 ms,
    // decoding goes on to 75000 ms.
    if (window.Full()) {
      length_ms = QueryLengthMs();
      window.SetLimit(CeilingSamples(length_ms));
      if (window.Full()) {
        window.Finish();
        return End::kCeiling;
      }
    }
    if (PullBlock(window)) {
      // The length may not be known at the first blocks, so it is asked for after each one until
      // it is.
      if (length_ms <= 0) {
        length_ms = QueryLengthMs();
        window.SetLimit(CeilingSamples(length_ms));
      }
      progress(window.Passed() / analysis::kSamplesPerMs, std::min(length_ms > 0 ? length_ms : max_ms_, max_ms_));
      continue;
    }
    // No block means an error, the end or just a timeout. Errors come first, so that a failed
    // decode is not taken for a whole song; after a timeout the loop looks at cancelled again.
    ThrowPendingError();
    if (gst_app_sink_is_eos(GST_APP_SINK(sink_.get()))) {
      window.Finish();
      return End::kWhole;
    }
  }
  return End::kCancelled;
}

// The song's stated length is exact; what GStreamer reports may grow.
std::int64_t DecodePipeline::CeilingSamples(std::int64_t reported_ms) const {
  const std::int64_t most = max_ms_ * analysis::kSamplesPerMs;
  if (span_.length_ns > 0) return std::min(NsToSamples(span_.length_ns), most);
  if (reported_ms > 0) return std::min((reported_ms + kPastLengthMs) * analysis::kSamplesPerMs, most);
  return most;
}

bool DecodePipeline::PullBlock(analysis::SampleWindow& window) {
  const SamplePtr sample(gst_app_sink_try_pull_sample(GST_APP_SINK(sink_.get()), kPullTimeout));
  if (!sample) return false;
  GstBuffer* buffer = gst_sample_get_buffer(sample.get());
  // A sample without a buffer still counts as pulled, so Run does not take it for a timeout or the
  // end.
  if (!buffer) return true;
  // Declared after sample, so it is unmapped before the sample that owns the buffer is released.
  const MappedBuffer mapped(buffer);
  if (!mapped.Mapped()) Fail({.code = lyrics::Code::kDecodedSoundUnreadable});
  const std::span<const float> stereo = mapped.Samples();
  const std::size_t frames = stereo.size() / 2;
  mid_.resize(frames);
  side_.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // Halving keeps both within the range of the input: left 0.8 and right 0.4 give mid 0.6 and
    // side 0.2. Equal channels give a side of 0.
    mid_[i] = 0.5F * (stereo[2 * i] + stereo[2 * i + 1]);
    side_[i] = 0.5F * (stereo[2 * i] - stereo[2 * i + 1]);
  }
  window.Consume({mid_, side_});
  return true;
}

std::int64_t DecodePipeline::QueryLengthMs() const {
  gint64 duration_ns = 0;
  // 0 stands for a length not known yet, which CeilingSamples answers with the max_ms_ ceiling
  // unless the song states its own length.
  if (!gst_element_query_duration(pipeline_.get(), GST_FORMAT_TIME, &duration_ns)) return 0;
  return duration_ns > 0 ? span_.SongNs(duration_ns) / GST_MSECOND : 0;
}

void DecodePipeline::ThrowPendingError() {
  const auto types = static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ELEMENT);
  // Pops without waiting, in the order posted, so a missing-plugin note is read before the error
  // it explains. missing_ is a member because the two may arrive in different calls.
  while (MessagePtr message{gst_bus_pop_filtered(bus_.get(), types)}) {
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
      Fail(missing_.ReportFor(song_.InUserTerms(ErrorDescription(message.get()), file_name_)));
    }
    missing_.Read(message.get());
  }
}

void DecodePipeline::Fail(lyrics::Report reason) const {
  throw PlaybackError({.code = lyrics::Code::kSongFailed, .path = file_name_, .reasons = {std::move(reason)}});
}

}  // namespace playback
