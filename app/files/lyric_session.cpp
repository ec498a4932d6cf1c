#include "app/files/lyric_session.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "app/base/prompts.h"
#include "app/base/qt_compat.h"
#include "app/base/status_note.h"
#include "app/drafts/draft_offer.h"
#include "app/files/file_kinds.h"
#include "app/files/lrc_save_target.h"
#include "app/files/recent_files.h"
#include "app/files/syntax_loss_question.h"
#include "app/language/core_text.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/unsaved_changes.h"
#include "app/timing/word_mode.h"
#include "formats/lyric_file.h"
#include "lyrics/syntax_losses.h"

namespace app {

LyricSession::LyricSession(Window window, QObject* parent) : QObject(parent), window_(window) {}

lyrics::LrcHeader LyricSession::Header() const {
  const HeaderFields& fields = window_.header;
  return {FromQt(fields.title.text()), FromQt(fields.artist.text()), FromQt(fields.album.text()),
          FromQt(fields.editor.text())};
}

lyrics::SheetLines LyricSession::Lines() const { return stand_ins_.Restore(SheetLinesOf(window_.sheet)); }

DraftSnapshot LyricSession::Snapshot(std::string song_path) const {
  return {window_.sheet.document()->toRawText(), stand_ins_, Header(), encoding_, std::move(song_path),
          FromQt(file_.Path()), window_.sheet.textCursor().blockNumber()};
}

// Lyrics just loaded or saved, a song's name in the title: nothing to ask.
bool LyricSession::MayReplace() {
  if (IsSheetEmpty(window_.sheet) || !window_.unsaved.Any()) return true;
  switch (window_.prompts.Ask(tr("关闭前请确认你是否需要保存!"), {Answer::kYes, Answer::kNo, Answer::kCancel})) {
    case Answer::kYes: return SaveThroughDialog(lyrics::SaveVariant::kClosePrompt);
    case Answer::kNo: return true;
    default: return false;
  }
}

void LyricSession::New() {
  ClearSheet(window_.sheet);
  encoding_ = lyrics::TextEncoding::kUtf8;
  stand_ins_ = {};
  window_.word_mode.SetFileSyntax(lyrics::InlineSyntax::kA2);
  window_.unsaved.MarkSaved();
  SwitchTo({});
}

void LyricSession::OpenWithDialog() {
  const std::optional<QString> file = window_.prompts.OpenFileName(
      tr("打开歌词"), tr("所支持文件类型 (%1)").arg(FilterPatterns(FileKind::kLyrics)));
  if (file) Open(*file);
  RevealSheet();
}

// What the file holds is taken before it is read: a write in between counts
// as a change on disk when the sheet is saved over it.
void LyricSession::Open(const QString& path) {
  SheetFile loading;
  loading.Remember(path);
  Show(formats::LoadLyricFile(ToPath(path)));
  window_.unsaved.MarkSaved();
  file_ = loading;
  emit FileChanged();
  window_.recent_files.Add(path);
  RevealSheet();
}

void LyricSession::ShowSongLyrics(const lyrics::LoadedLyrics& loaded) {
  // The song's own tags filled the header a moment ago: an empty [ti:] or
  // [ar:] in its lyrics (LRC writers put all four) does not wipe them.
  lyrics::LoadedLyrics kept = loaded;
  for (std::optional<std::string>* value : {&kept.artist, &kept.title, &kept.album, &kept.editor}) {
    if (*value && (*value)->empty()) value->reset();
  }
  Show(kept);
  window_.unsaved.MarkSaved();
  SwitchTo({});
}

void LyricSession::ShowRecovered(const RecoveredDraft& recovered) {
  Show(recovered.loaded);
  window_.unsaved.MarkUnsaved();
  SwitchTo(ToQt(recovered.draft.lyrics_path));
  PutCaretOnLine(window_.sheet, recovered.draft.caret_line);
}

void LyricSession::Save() {
  if (SaveThroughDialog(lyrics::SaveVariant::kPlain)) window_.prompts.Inform(tr("Lrc保存成功!"));
}

// Lines the syntax cannot hold exactly are named first, and nothing is
// written unless the user agrees.
void LyricSession::SaveInSyntax(lyrics::InlineSyntax syntax) {
  const std::vector<lyrics::SyntaxLoss> losses = lyrics::SyntaxLosses(Lines(), syntax);
  if (!losses.empty() &&
      window_.prompts.Ask(SyntaxLossQuestion(losses, syntax), {Answer::kYes, Answer::kNo}) != Answer::kYes) {
    return;
  }
  if (SaveThroughDialog(lyrics::SaveVariant::kPlain, [syntax](std::string_view line) { return lyrics::WithInlineSyntax(line, syntax); })) {
    window_.prompts.Inform(tr("Lrc保存成功!"));
  }
}

void LyricSession::SaveWithoutInlineTags() {
  if (SaveThroughDialog(lyrics::SaveVariant::kPlain, lyrics::WithoutInlineTags)) window_.prompts.Inform(tr("Lrc保存成功!"));
}

// A sheet with no file of its own yet goes through the dialog, as 保存... does.
void LyricSession::SaveInPlace() {
  const std::optional<std::filesystem::path> own = InPlaceTarget(file_);
  if (own ? Write({*own, encoding_}, lyrics::SaveVariant::kPlain) : SaveThroughDialog(lyrics::SaveVariant::kPlain)) {
    window_.status_bar.showMessage(tr("已保存到 %1").arg(file_.Path()), kNoteMs);
  }
}

void LyricSession::Show(const lyrics::LoadedLyrics& loaded) {
  const HeaderFields& fields = window_.header;
  const std::array<std::pair<const std::optional<std::string>*, QLineEdit*>, 4> shown = {{
      {&loaded.artist, &fields.artist}, {&loaded.title, &fields.title}, {&loaded.album, &fields.album},
      {&loaded.editor, &fields.editor}}};
  for (const auto& [value, field] : shown) {
    if (*value) field->setText(ToQt(**value));
  }
  stand_ins_ = loaded.stand_ins;
  LoadSheet(window_.sheet, stand_ins_.Hide(loaded.lines));
  encoding_ = loaded.encoding;
  window_.word_mode.SetFileSyntax(lyrics::DetectInlineSyntax(loaded.lines).value_or(lyrics::InlineSyntax::kA2));
  if (!loaded.notices.empty()) {
    QStringList notices;
    for (const lyrics::Report& notice : loaded.notices) notices << CoreText(notice);
    window_.prompts.Inform(notices.join(QLatin1Char('\n')));
  }
}

// The sheet shows in place of the preview's list.
void LyricSession::RevealSheet() {
  window_.sheet.show();
  window_.sheet.raise();
}

// Before a close, a cancelled dialog keeps the window open with its lyrics.
bool LyricSession::SaveThroughDialog(lyrics::SaveVariant variant, const LineRewrite& rewrite) {
  const std::optional<LrcTarget> target = ChooseLrcTarget(window_.prompts, Header(), encoding_);
  return target && Write(*target, variant, rewrite);
}

bool LyricSession::Write(const LrcTarget& target, lyrics::SaveVariant variant, const LineRewrite& rewrite) {
  if (!file_.MayOverwrite(window_.prompts, target.path)) return false;
  lyrics::SheetLines lines = Lines();
  if (rewrite) std::transform(lines.begin(), lines.end(), lines.begin(), rewrite);
  RefuseUnencodableLines(target.path, lines, target.encoding);
  lyrics::SaveLrcFile(target.path, Header(), lines, target.encoding, variant);
  KeepSavedEncoding(target.encoding);
  file_.Remember(ToQt(target.path.string()));
  emit FileChanged();
  window_.recent_files.Add(file_.Path());
  window_.unsaved.MarkSaved();
  return true;
}

// GBK is what many older Chinese LRC files use, and what many players
// (ffmpeg, mpv, web players) cannot read: the first such save of a run says so.
void LyricSession::KeepSavedEncoding(lyrics::TextEncoding encoding) {
  encoding_ = encoding;
  if (encoding != lyrics::TextEncoding::kGb18030 || gbk_note_shown_) return;
  window_.status_bar.showMessage(
      tr("已按 GBK/GB18030 保存：许多播放器（ffmpeg、mpv、网页播放器）只读 UTF-8 的 LRC。"), kNoteMs);
  gbk_note_shown_ = true;
}

// The file's content is not known (a new sheet, the song's lyrics, a draft's
// file as it was then): an empty path forgets.
void LyricSession::SwitchTo(const QString& path) {
  file_.Remember(path);
  emit FileChanged();
}

}  // namespace app
