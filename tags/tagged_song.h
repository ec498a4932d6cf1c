#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tags/song_error.h"
#include "tags/song_format.h"
#include "tags/song_tags.h"
#include "tags/timed_lyrics.h"

namespace tags {

// What the audio of a song looks like to its tag reader: a song written anew
// must look the same.
struct AudioShape {
  int length_ms = 0;
  int sample_rate = 0;
  int channels = 0;

  bool operator==(const AudioShape&) const = default;
};

// The lyrics as the song keeps them.
struct StoredLyrics {
  std::optional<EmbeddedLyrics> text;      // USLT or the format's text tag
  std::optional<std::vector<TimedLine>> timed;  // SYLT with times in ms
};

// A song's tags, opened from a file descriptor by TagLib, which it alone
// includes. The descriptor must stay open while this object lives.
class TaggedSong {
 public:
  virtual ~TaggedSong() = default;

  // Why the file is not a whole song of its format; nullopt when it is one.
  virtual std::optional<SongErrorCode> Problem() const = 0;
  virtual AudioShape Audio() const = 0;
  virtual SongFields Fields() const = 0;
  virtual StoredLyrics Lyrics() const = 0;

  // In memory until Save.
  virtual void SetLyrics(const std::string& lrc_text, const std::vector<TimedLine>& timed,
                         const EmbedOptions& options) = 0;
  virtual void SetFields(const SongFields& fields) = 0;
  // False when TagLib could not write the file.
  virtual bool Save(const EmbedOptions& options) = 0;
};

// writable: fd open for reading and writing. Throws SongError kNotAudio when
// TagLib cannot read the file as a song of this format, kWriteFailed when fd
// cannot be duplicated.
std::unique_ptr<TaggedSong> OpenTaggedSong(int fd, SongFormat format, bool writable,
                                           const std::filesystem::path& path);

}  // namespace tags
