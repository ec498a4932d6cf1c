#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

class Prompts;

// The lyric file the sheet came from or was last saved to, and what it held
// then, so that saving over it can tell whether another program (or another
// Tarvelo) wrote it meanwhile.
class SheetFile {
 public:
  // Empty for a new sheet.
  const QString& Path() const { return path_; }

  // The file and what it holds now. Call just before the sheet is read from
  // it (a write that comes between then counts as a change, never the other
  // way round), right after the sheet was written to it, or for the file a
  // recovered draft names (what it held when the draft was made is not known).
  // An empty path forgets.
  void Remember(const QString& path);
  void Forget();

  // Whether the sheet may be written to target. Another file, or this one
  // as it was, goes on at once; if its content changed on disk since it was
  // loaded or saved, the user is asked whether to overwrite those changes.
  bool MayOverwrite(Prompts& prompts, const std::filesystem::path& target) const;

 private:
  // What a file held: its size and a hash of its bytes. The modification time
  // is left out: a file touched or copied back unchanged loses nothing.
  struct Content {
    std::uintmax_t size = 0;
    QByteArray hash;

    bool operator==(const Content&) const = default;
  };
  // nullopt when the file is gone or cannot be read.
  static std::optional<Content> ContentOf(const std::filesystem::path& path);

  QString path_;
  std::optional<Content> content_;
};

}  // namespace app
