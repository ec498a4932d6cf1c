// The one place that speaks to TagLib: each format's file type, where its
// lyrics live and how it is saved.
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggpageheader.h>
#include <taglib/opusfile.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tfilestream.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xingheader.h>
#include <unistd.h>

#include <cerrno>
#include <type_traits>

#include "tags/container_checks.h"
#include "tags/tagged_song.h"

namespace tags {
namespace {

std::string Utf8(const TagLib::String& text) { return text.to8Bit(true); }
// The encoding is named because TagLib otherwise takes a std::string as Latin-1 and would turn
// each byte of a multi-byte character into a character of its own.
TagLib::String Text(const std::string& utf8) { return {utf8, TagLib::String::UTF8}; }

// TagLib writes what it finds odd in a file to stderr; a damaged song is
// reported as a SongError instead.
class QuietDebugListener : public TagLib::DebugListener {
 public:
  void printMessage(const TagLib::String&) override {}
};

void SilenceTagLib() {
  // TagLib keeps only the pointer, for the whole process, so the listener must be static; setting
  // it again on a later open changes nothing.
  static QuietDebugListener listener;
  TagLib::setDebugListener(&listener);
}

// ID3v2 (MP3, ADTS AAC, WAV, AIFF): USLT and SYLT frames.

const TagLib::ByteVector kUslt("USLT");
const TagLib::ByteVector kSylt("SYLT");

// A frame that declares Latin-1 keeps its bytes for the lyric decoder, which
// knows the GBK that such frames often hold.
std::string FrameBytes(const TagLib::String& text, TagLib::String::Type encoding) {
  // Latin-1 maps bytes to characters one to one, so this gives back the stored bytes: 0xC4 was
  // read as U+00C4 and comes out as 0xC4, where UTF-8 would give C3 84.
  return encoding == TagLib::String::Latin1 ? text.to8Bit(false) : Utf8(text);
}

// Takes the first usable frame of each kind, whatever its language. The two are looked up
// independently, so either, both or neither may be set.
StoredLyrics Id3v2Lyrics(const TagLib::ID3v2::Tag* tag) {
  StoredLyrics stored;
  if (tag == nullptr) return stored;
  for (const TagLib::ID3v2::Frame* frame : tag->frameList(kUslt)) {
    const auto* uslt = dynamic_cast<const TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frame);
    // TagLib can hold a frame it could not parse under the same ID as another class, so the cast
    // may give null and the next frame is tried.
    if (uslt == nullptr) continue;
    stored.text = EmbeddedLyrics{LyricsSource::kId3v2Unsynced,
                                 FrameBytes(uslt->text(), uslt->textEncoding())};
    break;
  }
  for (const TagLib::ID3v2::Frame* frame : tag->frameList(kSylt)) {
    const auto* sylt = dynamic_cast<const TagLib::ID3v2::SynchronizedLyricsFrame*>(frame);
    // Times in MPEG frames would need the song's frame length; lyrics are kept in milliseconds.
    if (sylt == nullptr ||
        sylt->timestampFormat() != TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds) {
      continue;
    }
    std::vector<TimedLine> timed;
    for (const auto& entry : sylt->synchedText()) {
      timed.push_back({entry.time, FrameBytes(entry.text, sylt->textEncoding())});
    }
    // A SYLT frame without entries still sets timed, to an empty list; ChosenLyrics treats that
    // like no SYLT at all.
    stored.timed = std::move(timed);
    break;
  }
  return stored;
}

// The ID3v2 language field is exactly three bytes, so longer codes are cut and shorter ones padded
// with spaces: "english" becomes "eng", "en" becomes "en " and an empty string three spaces.
TagLib::ByteVector LanguageCode(const std::string& language) {
  std::string code = language.substr(0, 3);
  code.resize(3, ' ');
  return {code.data(), 3};
}

void SetId3v2Lyrics(TagLib::ID3v2::Tag* tag, const std::string& lrc_text,
                    const std::vector<TimedLine>& timed, const EmbedOptions& options) {
  // Frames of every language go, since Id3v2Lyrics reads the first one it finds and an old frame
  // left in front would hide the new text.
  tag->removeFrames(kUslt);
  tag->removeFrames(kSylt);
  // ID3v2.3 knows no UTF-8.
  const TagLib::String::Type encoding = options.id3v2_version == Id3v2Version::k23
                                            ? TagLib::String::UTF16
                                            : TagLib::String::UTF8;
  auto uslt = std::make_unique<TagLib::ID3v2::UnsynchronizedLyricsFrame>(encoding);
  uslt->setLanguage(LanguageCode(options.language));
  uslt->setText(Text(lrc_text));
  // The tag takes ownership of the frame, hence release; the unique_ptr covers only the steps
  // before this.
  tag->addFrame(uslt.release());
  // Plain text has no timed lines and gets USLT alone. The old SYLT is already removed, so times
  // of earlier lyrics cannot stay beside the new text.
  if (timed.empty()) return;
  auto sylt = std::make_unique<TagLib::ID3v2::SynchronizedLyricsFrame>(encoding);
  sylt->setLanguage(LanguageCode(options.language));
  sylt->setTimestampFormat(TagLib::ID3v2::SynchronizedLyricsFrame::AbsoluteMilliseconds);
  sylt->setType(TagLib::ID3v2::SynchronizedLyricsFrame::Lyrics);
  TagLib::ID3v2::SynchronizedLyricsFrame::SynchedTextList entries;
  for (const TimedLine& line : timed) {
    // TagLib holds an entry's time as an unsigned int, so the 64-bit milliseconds are narrowed
    // here and must lie between 0 and 4294967295, about 49 days.
    entries.append({static_cast<unsigned int>(line.ms), Text(line.text)});
  }
  sylt->setSynchedText(entries);
  tag->addFrame(sylt.release());
}

// The same option picks the text encoding in SetId3v2Lyrics, so SetLyrics and Save must be given
// the same options for frames and tag version to agree.
TagLib::ID3v2::Version Id3v2VersionOf(const EmbedOptions& options) {
  return options.id3v2_version == Id3v2Version::k23 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4;
}

// Each format's tag that lyrics and fields are written to.
TagLib::ID3v2::Tag* MainTag(TagLib::MPEG::File& file) { return file.ID3v2Tag(true); }
// TagLib's WAV object carries an ID3v2 tag even when the file has none, so there is no create flag
// to pass.
TagLib::ID3v2::Tag* MainTag(TagLib::RIFF::WAV::File& file) { return file.ID3v2Tag(); }
TagLib::ID3v2::Tag* MainTag(TagLib::RIFF::AIFF::File& file) { return file.tag(); }
// The true asks TagLib to create the tag when it is absent. Writing needs that, but reading goes
// through MainTagIfAny to avoid it.
TagLib::Ogg::XiphComment* MainTag(TagLib::FLAC::File& file) { return file.xiphComment(true); }
// An Ogg file that TagLib could not parse may have no comment here, so Problem must have returned
// nullopt before this tag is used.
TagLib::Ogg::XiphComment* MainTag(TagLib::Ogg::Vorbis::File& file) { return file.tag(); }
TagLib::Ogg::XiphComment* MainTag(TagLib::Ogg::Opus::File& file) { return file.tag(); }
TagLib::MP4::Tag* MainTag(TagLib::MP4::File& file) { return file.tag(); }
TagLib::ASF::Tag* MainTag(TagLib::ASF::File& file) { return file.tag(); }
TagLib::APE::Tag* MainTag(TagLib::APE::File& file) { return file.APETag(true); }
TagLib::APE::Tag* MainTag(TagLib::WavPack::File& file) { return file.APETag(true); }

// Where each tag keeps its lyrics.

StoredLyrics LyricsIn(const TagLib::ID3v2::Tag* tag) { return Id3v2Lyrics(tag); }
// LyricsIn and SetLyricsIn are overloaded on the tag type, which lets TaglibSong call one name for
// every format; a new tag type needs both.
void SetLyricsIn(TagLib::ID3v2::Tag* tag, const std::string& lrc_text,
                 const std::vector<TimedLine>& timed, const EmbedOptions& options) {
  SetId3v2Lyrics(tag, lrc_text, timed, options);
}

// "UNSYNCEDLYRICS" is what some taggers write instead.
const char* const kTextLyricsKeys[] = {"LYRICS", "UNSYNCEDLYRICS"};

StoredLyrics LyricsIn(const TagLib::Ogg::XiphComment* tag) {
  StoredLyrics stored;
  // The keys are tried in order, so LYRICS wins when both are present. A key with no values is
  // passed over, and of several values the first is taken.
  for (const char* key : kTextLyricsKeys) {
    const auto found = tag->fieldListMap().find(key);
    if (found != tag->fieldListMap().end() && !found->second.isEmpty()) {
      stored.text = EmbeddedLyrics{LyricsSource::kVorbisComment, Utf8(found->second.front())};
      break;
    }
  }
  return stored;
}
void SetLyricsIn(TagLib::Ogg::XiphComment* tag, const std::string& lrc_text,
                 const std::vector<TimedLine>&, const EmbedOptions&) {
  // Without this, a song that had only the other key would end up with two texts, the old one
  // still there for players that read that key.
  tag->removeFields("UNSYNCEDLYRICS");
  // The true replaces existing LYRICS values instead of adding another. The timed entries go
  // unused, as the LRC text carries its own times.
  tag->addField("LYRICS", Text(lrc_text), true);
}

const TagLib::String kMp4Lyrics("\251lyr", TagLib::String::Latin1);

StoredLyrics LyricsIn(const TagLib::MP4::Tag* tag) {
  StoredLyrics stored;
  // Two checks are needed: the item may be missing, or present without any strings, and front must
  // not be called on an empty list.
  if (tag->contains(kMp4Lyrics) && !tag->item(kMp4Lyrics).toStringList().isEmpty()) {
    stored.text = EmbeddedLyrics{LyricsSource::kMp4Item,
                                 Utf8(tag->item(kMp4Lyrics).toStringList().front())};
  }
  return stored;
}
void SetLyricsIn(TagLib::MP4::Tag* tag, const std::string& lrc_text, const std::vector<TimedLine>&,
                 const EmbedOptions&) {
  // setItem replaces the value under this key, so there is nothing to remove first.
  tag->setItem(kMp4Lyrics, TagLib::StringList(Text(lrc_text)));
}

const TagLib::String kAsfLyrics("WM/Lyrics");

StoredLyrics LyricsIn(const TagLib::ASF::Tag* tag) {
  StoredLyrics stored;
  // A missing attribute gives an empty list rather than an error, so the emptiness check below
  // covers both cases.
  const TagLib::ASF::AttributeList values = tag->attribute(kAsfLyrics);
  if (!values.isEmpty()) {
    stored.text = EmbeddedLyrics{LyricsSource::kAsfAttribute, Utf8(values.front().toString())};
  }
  return stored;
}
void SetLyricsIn(TagLib::ASF::Tag* tag, const std::string& lrc_text, const std::vector<TimedLine>&,
                 const EmbedOptions&) {
  tag->setAttribute(kAsfLyrics, TagLib::ASF::Attribute(Text(lrc_text)));
}

StoredLyrics LyricsIn(const TagLib::APE::Tag* tag) {
  StoredLyrics stored;
  for (const char* key : kTextLyricsKeys) {
    const auto found = tag->itemListMap().find(key);
    // An item may exist without text values; it is then passed over and the next key gets its
    // turn.
    if (found != tag->itemListMap().end() && !found->second.values().isEmpty()) {
      stored.text = EmbeddedLyrics{LyricsSource::kApeItem, Utf8(found->second.values().front())};
      break;
    }
  }
  return stored;
}
void SetLyricsIn(TagLib::APE::Tag* tag, const std::string& lrc_text, const std::vector<TimedLine>&,
                 const EmbedOptions&) {
  tag->removeItem("UNSYNCEDLYRICS");
  // As with Vorbis comments, the true replaces the old value, and the other key was dropped above
  // so that no second text survives.
  tag->addValue("LYRICS", Text(lrc_text), true);
}

// How each format is saved: only its own tags, the others as they were.
bool SaveFile(TagLib::MPEG::File& file, const EmbedOptions& options) {
  // StripNone leaves ID3v1 and APE tags in the file, and DoNotDuplicate stops TagLib from copying
  // fields between ID3v1 and ID3v2 as it saves.
  return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, Id3v2VersionOf(options),
                   TagLib::File::DoNotDuplicate);
}
bool SaveFile(TagLib::RIFF::WAV::File& file, const EmbedOptions& options) {
  return file.save(TagLib::RIFF::WAV::File::ID3v2, TagLib::File::StripNone, Id3v2VersionOf(options));
}
bool SaveFile(TagLib::RIFF::AIFF::File& file, const EmbedOptions& options) {
  return file.save(Id3v2VersionOf(options));
}
// Serves formats whose tags have no ID3v2 version to choose. The plain overloads above win over
// this template for MPEG, WAV and AIFF.
template <typename File>
bool SaveFile(File& file, const EmbedOptions&) {
  return file.save();
}

// What the song's own structure says about its end, beyond what TagLib checks.
std::optional<SongErrorCode> FormatProblem(TagLib::MPEG::File& file, int fd, SongFormat format) {
  const long long size = file.length();
  // The tag header states its own size, so a file cut inside the tag shows at once: a tag of 5000
  // bytes cannot fit in a file of 3000.
  if (file.hasID3v2Tag() && file.ID3v2Tag()->header()->completeTagSize() > size) {
    return SongErrorCode::kTruncated;
  }
  if (format == SongFormat::kAdtsAac) {
    // Audio is expected right behind the ID3v2 tag, or at offset 0 without one. This branch
    // returns before the sample rate and Xing checks, which are for MP3.
    const long long audio_start = file.hasID3v2Tag() ? file.ID3v2Tag()->header()->completeTagSize() : 0;
    return StartsWithAdtsFrame(fd, audio_start) ? std::nullopt
                                                : std::optional(SongErrorCode::kNotAudio);
  }
  const auto* properties = file.audioProperties();
  if (properties == nullptr || properties->sampleRate() <= 0) return SongErrorCode::kNotAudio;
  const TagLib::MPEG::XingHeader* xing = properties->xingHeader();
  // The Xing header tells how many bytes the audio takes. With the first frame at 1000 and a total
  // of 4000000, a file of 3500000 bytes is truncated. A missing header or a zero total proves
  // nothing, so the song passes.
  if (xing != nullptr && xing->isValid() && xing->totalSize() > 0 &&
      file.firstFrameOffset() + static_cast<long long>(xing->totalSize()) > size) {
    return SongErrorCode::kTruncated;
  }
  return std::nullopt;
}
std::optional<SongErrorCode> FormatProblem(TagLib::RIFF::WAV::File&, int fd, SongFormat) {
  return ChunkedFileProblem(fd, ChunkedContainer::kRiff);
}
std::optional<SongErrorCode> FormatProblem(TagLib::RIFF::AIFF::File&, int fd, SongFormat) {
  return ChunkedFileProblem(fd, ChunkedContainer::kAiff);
}
// An Ogg stream cut short lacks the page that ends it.
template <typename File>
  requires std::is_base_of_v<TagLib::Ogg::File, File>
std::optional<SongErrorCode> FormatProblem(File& file, int, SongFormat) {
  const TagLib::Ogg::PageHeader* last = file.lastPageHeader();
  // The last page of a complete stream carries the end-of-stream flag. The constraint makes this
  // overload win over the general one for Vorbis and Opus.
  if (last == nullptr || !last->lastPageOfStream()) return SongErrorCode::kTruncated;
  return std::nullopt;
}
// The remaining formats get no extra check here; Problem still tests that TagLib finds them valid
// and reads a sample rate.
template <typename File>
std::optional<SongErrorCode> FormatProblem(File&, int, SongFormat) {
  return std::nullopt;
}

template <typename File>
std::unique_ptr<File> OpenFile(TagLib::FileStream* stream) {
  // TagLib's file classes differ in their constructors; those that accept a frame factory get the
  // shared one. The file does not own the stream, so the caller must keep it alive.
  if constexpr (std::is_constructible_v<File, TagLib::IOStream*, TagLib::ID3v2::FrameFactory*>) {
    return std::make_unique<File>(stream, TagLib::ID3v2::FrameFactory::instance());
  } else {
    return std::make_unique<File>(stream);
  }
}

// One class serves all formats: what differs is chosen at compile time by the overloads of
// MainTag, LyricsIn, SetLyricsIn, SaveFile and FormatProblem. It owns the stream and the file
// object, while fd_ is borrowed for the structure checks.
template <typename File>
class TaglibSong : public TaggedSong {
 public:
  TaglibSong(std::unique_ptr<TagLib::FileStream> stream, int fd, SongFormat format)
      : stream_(std::move(stream)), file_(OpenFile<File>(stream_.get())), fd_(fd), format_(format) {}

  std::optional<SongErrorCode> Problem() const override {
    // This comes first because FormatProblem looks into tags and properties, which mean something
    // only once TagLib has parsed the file.
    if (!file_->isValid()) return SongErrorCode::kNotAudio;
    if (const auto problem = FormatProblem(*file_, fd_, format_)) return problem;
    // ADTS AAC has no length TagLib can read; the frame check above stands for it.
    if (format_ == SongFormat::kAdtsAac) return std::nullopt;
    const auto* properties = file_->audioProperties();
    if (properties == nullptr || properties->sampleRate() <= 0) return SongErrorCode::kNotAudio;
    return std::nullopt;
  }

  AudioShape Audio() const override {
    const auto* properties = file_->audioProperties();
    // Without properties the shape is all zeros, and two such shapes compare equal.
    if (properties == nullptr) return {};
    return {properties->lengthInMilliseconds(), properties->sampleRate(), properties->channels()};
  }

  SongFields Fields() const override {
    // This is the file's combined tag, not MainTag: an MP3 with its title only in ID3v1 still
    // yields it.
    const TagLib::Tag* tag = file_->tag();
    if (tag == nullptr) return {};
    return {Utf8(tag->title()), Utf8(tag->artist()), Utf8(tag->album())};
  }

  StoredLyrics Lyrics() const override {
    const auto* tag = MainTagIfAny();
    return tag == nullptr ? StoredLyrics{} : LyricsIn(tag);
  }

  void SetLyrics(const std::string& lrc_text, const std::vector<TimedLine>& timed,
                 const EmbedOptions& options) override {
    SetLyricsIn(MainTag(*file_), lrc_text, timed, options);
  }

  // Only the main tag is changed, so an ID3v1 title stays as it was. Fields still returns the new
  // value, since the combined tag asks the main tag first.
  void SetFields(const SongFields& fields) override {
    TagLib::Tag* tag = MainTag(*file_);
    if (!fields.title.empty()) tag->setTitle(Text(fields.title));
    if (!fields.artist.empty()) tag->setArtist(Text(fields.artist));
    if (!fields.album.empty()) tag->setAlbum(Text(fields.album));
  }

  bool Save(const EmbedOptions& options) override {
    return SaveFile(*file_, options) && stream_->isOpen();
  }

 private:
  // Reading never creates a tag.
  const auto* MainTagIfAny() const {
    // TagLib may hand out an empty tag object for a file that has none, so the has... calls
    // decide. Each File type compiles just one branch, which lets the return type differ.
    if constexpr (std::is_same_v<File, TagLib::MPEG::File>) {
      return file_->hasID3v2Tag() ? file_->ID3v2Tag() : nullptr;
    } else if constexpr (std::is_same_v<File, TagLib::FLAC::File>) {
      return file_->hasXiphComment() ? file_->xiphComment() : nullptr;
    } else if constexpr (std::is_same_v<File, TagLib::APE::File> ||
                         std::is_same_v<File, TagLib::WavPack::File>) {
      return file_->hasAPETag() ? file_->APETag() : nullptr;
    } else {
      // These formats' MainTag creates nothing, so it serves reading too. The unique_ptr gives a
      // non-const File even in this const method.
      return MainTag(*file_);
    }
  }

  std::unique_ptr<TagLib::FileStream> stream_;  // outlives file_, which reads through it
  std::unique_ptr<File> file_;
  int fd_;
  SongFormat format_;
};

template <typename File>
std::unique_ptr<TaggedSong> Open(std::unique_ptr<TagLib::FileStream> stream, int fd, SongFormat format) {
  return std::make_unique<TaglibSong<File>>(std::move(stream), fd, format);
}

}  // namespace

std::unique_ptr<TaggedSong> OpenTaggedSong(int fd, SongFormat format, bool writable,
                                           const std::filesystem::path& path) {
  // Must come before the file object is built, as TagLib parses, and may print, in its
  // constructor.
  SilenceTagLib();
  // The stream closes what it is given: a copy of the descriptor. The copy
  // shares the offset, and TagLib reads some formats from wherever it is.
  const int copy = ::dup(fd);
  // The seek runs only if dup succeeded. As the offset is shared, it moves the caller's fd to the
  // start as well.
  if (copy < 0 || ::lseek(copy, 0, SEEK_SET) != 0) {
    SongError error(SongErrorCode::kWriteFailed, path);
    error.error_number = errno;
    throw error;
  }
  // TagLib's flag means read-only, the opposite of writable.
  auto stream = std::make_unique<TagLib::FileStream>(copy, !writable);
  if (!stream->isOpen()) {
    ::close(copy);
    throw SongError(SongErrorCode::kNotAudio, path);
  }
  switch (format) {
    // Both are read as MPEG files; the format is passed on so that Problem can tell them apart and
    // check ADTS by its frames.
    case SongFormat::kMp3:
    case SongFormat::kAdtsAac: return Open<TagLib::MPEG::File>(std::move(stream), fd, format);
    case SongFormat::kWav: return Open<TagLib::RIFF::WAV::File>(std::move(stream), fd, format);
    case SongFormat::kAiff: return Open<TagLib::RIFF::AIFF::File>(std::move(stream), fd, format);
    case SongFormat::kFlac: return Open<TagLib::FLAC::File>(std::move(stream), fd, format);
    case SongFormat::kOggVorbis: return Open<TagLib::Ogg::Vorbis::File>(std::move(stream), fd, format);
    case SongFormat::kOpus: return Open<TagLib::Ogg::Opus::File>(std::move(stream), fd, format);
    case SongFormat::kMp4: return Open<TagLib::MP4::File>(std::move(stream), fd, format);
    case SongFormat::kAsf: return Open<TagLib::ASF::File>(std::move(stream), fd, format);
    case SongFormat::kApe: return Open<TagLib::APE::File>(std::move(stream), fd, format);
    case SongFormat::kWavPack: return Open<TagLib::WavPack::File>(std::move(stream), fd, format);
  }
  // Reached only by a format that no case names.
  throw SongError(SongErrorCode::kUnsupportedFormat, path);
}

}  // namespace tags
