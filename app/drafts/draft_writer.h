#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "app/drafts/recovery_draft.h"
#include "lyrics/draft_text.h"
#include "lyrics/report.h"
#include "lyrics/separator_stand_ins.h"

namespace app {

// What a draft is made of, taken on the GUI thread: copies that cost next to
// nothing there (the text is one block copy of the document's buffer).
struct DraftSnapshot {
  QString raw_text;  // QTextDocument::toRawText(): blocks separated by U+2029
  lyrics::SeparatorStandIns stand_ins;
  lyrics::LrcHeader header;
  lyrics::TextEncoding encoding = lyrics::TextEncoding::kUtf8;
  std::string song_path;
  std::string lyrics_path;
  int caret_line = 0;
};

// The draft a snapshot stands for: the lines split, the editor's stand-ins put back.
lyrics::Draft DraftOf(const DraftSnapshot& snapshot);

// Writes and removes the store's draft on a thread of its own, one operation
// at a time and in the order asked; an operation asked for while another waits
// replaces it, since only the latest state matters.
class DraftWriter {
 public:
  // Called on the writer's thread after each write: what went wrong, or nullopt.
  using WriteDone = std::function<void(std::optional<lyrics::Report> error)>;

  DraftWriter(const DraftStore& store, WriteDone done);
  // Carries out the operation still waiting, then stops.
  ~DraftWriter();
  DraftWriter(const DraftWriter&) = delete;
  DraftWriter& operator=(const DraftWriter&) = delete;

  void Write(DraftSnapshot snapshot);
  void Remove();

 private:
  struct Job {
    std::optional<DraftSnapshot> snapshot;  // nullopt: remove
  };

  void Post(Job job);
  void Run();
  void Carry(const Job& job);

  const DraftStore& store_;
  WriteDone done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Job> waiting_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace app
