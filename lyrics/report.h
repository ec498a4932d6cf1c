#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lyrics {

// Everything the core has to tell the user, one code per cause. The core never
// words a report: app/ turns each code into the user's language, so a change
// of language re-words it. Each code names the fields of Report it fills;
// fields it does not name stay empty. Add new codes to the section of their
// folder (-Wswitch then points at the one place in app/ that words them).
enum class Code {
  // A file that could not be used: path, and the reason as reasons[0].
  kCannotOpen,
  kCannotRead,
  kCannotLoad,
  kCannotSave,

  // Why a file could not be used.
  kSystemError,          // system_error
  kIsFolder,
  kIsFifo,
  kIsCharacterDevice,
  kIsBlockDevice,
  kIsSocket,
  kIsSpecialFile,
  kFileTooLarge,         // number: the file's size in bytes; second_number: the limit in bytes
  kFileGrewTooLarge,     // second_number: the limit in bytes
  kFolderMissing,        // path: the folder; system_error; reasons: a kIsLinkTo when the file is reached by a link
  kIsLinkTo,             // path: the link's own name; name: where it points
  kNoWritePermission,    // system_error; the file is left as it was
  kOwnerNotKept,         // number: the owner's user id; second_number: the group id
  kFolderNotFlushed,     // system_error; the file itself was written

  // Text encodings.
  kConversionUnsupported,    // name: from; text: to (as iconv names them); system_error
  kTextEndsMidCharacter,
  kUnconvertibleCharacter,
  kNulByte,                  // a NUL byte outside UTF-16: not lyric text
  kNulCharacterToSave,       // number: the line (from 1)
  kInvalidUtf8,              // number: the byte offset
  kInvalidEncodedText,       // name: the encoding; number: the byte offset; reasons[0]: iconv's reason
  kUnknownEncoding,          // number: the first invalid offset as UTF-8; second_number: as GB18030
  kCannotEncodeCharacter,    // name: the encoding; text: the character; number: its code point
  kCutShortLastCharacter,    // a notice: the file's last character was cut short and shows as U+FFFD
  kLinesNotEncodable,        // name: the encoding; reasons: a kLineNotEncodable per line
  kLineNotEncodable,         // number: the line (from 1); text: its first character the encoding cannot
                             // hold; second_number: its code point, or -1 for a byte that is no UTF-8

  // Characters the editor cannot hold, as notices after a load.
  kSeparatorsOnLine,         // number: the line (from 1); reasons: one kSeparator… per character
  kSeparatorShownAs,         // number: the character; second_number: the stand-in shown instead
  kSeparatorBreaksLine,      // number: the character
  kMoreSeparatorLines,       // number: how many further lines hold such characters

  // Lyric files of other formats (formats/): number is the line (from 1) where one is named.
  kEncryptedQrc,             // QQ Music's encrypted QRC: only the plain XML form reads
  kEncryptedKrc,             // Kugou's KRC, always encrypted
  kMalformedXml,             // number: the line
  kNotTtml,                  // number: the line of the root element
  kNotQrc,                   // XML without a LyricContent attribute
  kBadLyricTime,             // number: the line
  kBadLyricLine,             // number: the line
  kNoTimedLines,

  // Playback (playback/).
  kSongFailed,               // path: the song; reasons[0]: why
  kAudioOutputFailed,        // name: the sink description; text: GStreamer's words
  kPlaybinMissing,
  kScaletempoMissing,
  kBusWatchFailed,
  kGStreamerInitFailed,      // text: GStreamer's words
  kGStreamerError,           // text: GStreamer's words (with a missing element's name)
  kMidiNeedsSoundFont,       // text: GStreamer's words, as kGStreamerError
  kNotReadyInTime,           // number: the ceiling in seconds
  kStateChangeFailed,
  kSeekRefused,              // number: the position in ms
  kSeekFailed,               // number: the position in ms
  kNoSongOpen,
  kRateNotPositive,
  kDecodePipelineFailed,
  kDecodeStartFailed,
  kDecodedSoundUnreadable,

  // A failure no code names (an exception from outside the core): text holds its own words.
  kUnexpected,

  // Simplified/Traditional conversion (app/'s OpenCC wrapper).
  kConverterConfigMissing,   // name: the OpenCC configuration; text: OpenCC's words
  kConverterNulCharacter,
  kConversionFailed,         // text: OpenCC's words
};

// One thing to tell the user: a code and what its words need. Every member
// has a default, so a designated initializer names only what the code uses.
struct Report {
  Code code{};
  std::string path{};              // the file, folder or song concerned, as the user named it
  std::string name{};              // another name, shown as it is: an encoding, an audio output, a link's target
  std::string text{};              // shown as it is too: a character of the user's text, a library's own words
  std::int64_t number = 0;         // a line, an offset, a size, a position: as the code says
  std::int64_t second_number = 0;  // a second one, where the code names it
  int system_error = 0;            // errno, for the system's own words
  std::vector<Report> reasons{};   // what lies under it, outermost first

  bool operator==(const Report&) const = default;
};

}  // namespace lyrics
