/*
 * Does the draft's file work on one thread fed through a single slot: Post fills the slot under
 * the mutex, and Run empties it and calls Carry with the mutex released, so a caller does not wait
 * for the disk. Turning a snapshot into lines happens on that thread too.
 */
#include "app/drafts/draft_writer.h"

#include <exception>
#include <utility>

#include "app/base/qt_compat.h"
#include "lyrics/error.h"

namespace app {

lyrics::Draft DraftOf(const DraftSnapshot& snapshot) {
  lyrics::Draft draft;
  draft.header = snapshot.header;
  draft.encoding = snapshot.encoding;
  draft.song_path = snapshot.song_path;
  draft.lyrics_path = snapshot.lyrics_path;
  draft.caret_line = snapshot.caret_line;
  draft.lines.clear();
  const std::string text = snapshot.stand_ins.Restore(FromQt(snapshot.raw_text));
  constexpr std::string_view kBlockBreak = "\xE2\x80\xA9";  // U+2029
  std::size_t start = 0;
  // N breaks give N + 1 lines: "a", a break and nothing more gives "a" and an empty line, and an
  // empty text gives one empty line. The break is three bytes long in UTF-8, so the next line
  // starts at end + 3.
  for (std::size_t end = text.find(kBlockBreak); end != std::string::npos; end = text.find(kBlockBreak, start)) {
    draft.lines.push_back(text.substr(start, end - start));
    start = end + kBlockBreak.size();
  }
  draft.lines.push_back(text.substr(start));
  return draft;
}

// thread_ is declared last, so the mutex, the condition and the slot exist before Run can touch
// them.
DraftWriter::DraftWriter(const DraftStore& store, WriteDone done)
    : store_(store), done_(std::move(done)), thread_([this] { Run(); }) {}

DraftWriter::~DraftWriter() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DraftWriter::Write(DraftSnapshot snapshot) { Post(Job{std::move(snapshot)}); }

void DraftWriter::Remove() { Post(Job{std::nullopt}); }

void DraftWriter::Post(Job job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = std::move(job);
  }
  wake_.notify_one();
}

void DraftWriter::Run() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return waiting_.has_value() || stopping_; });
    // The slot decides, not stopping_: a job still waiting at destruction is carried out first,
    // and the thread ends on the next round with the slot empty.
    if (!waiting_) return;
    const Job job = std::move(*waiting_);
    waiting_.reset();
    lock.unlock();
    Carry(job);
  }
}

void DraftWriter::Carry(const Job& job) {
  if (!job.snapshot) {
    store_.Remove();
    return;
  }
  try {
    store_.Write(lyrics::DraftText(DraftOf(*job.snapshot)));
    done_(std::nullopt);
  } catch (const std::exception& e) {
    done_(lyrics::ReportOf(e));
  }
}

}  // namespace app
