// Saving the sheet as LRC: through the dialog, in place, in an inline syntax
// or without inline tags.

#include <QStatusBar>

#include <algorithm>

#include "app/Unit1.h"
#include "app/base/qt_compat.h"
#include "app/base/status_note.h"
#include "app/files/lrc_save_target.h"
#include "app/files/syntax_loss_question.h"
#include "app/sheet/sheet_text.h"
#include "app/sheet/unsaved_changes.h"
#include "lyrics/syntax_losses.h"

using app::kNoteMs;

void TForm1::N4Click() {
  if (SaveSheet(lyrics::SaveVariant::kPlain)) prompts_->Inform(tr("Lrc保存成功!"));
}

// False when the user cancelled the dialog; a failed write throws. Before a
// close, either keeps the window open with its lyrics.
bool TForm1::SaveSheet(lyrics::SaveVariant variant,
                       const std::function<std::string(std::string_view)>& rewrite) {
  const std::optional<app::LrcTarget> target = app::ChooseLrcTarget(*prompts_, Header(), encoding_);
  return target && WriteSheet(*target, variant, rewrite);
}

bool TForm1::WriteSheet(const app::LrcTarget& target, lyrics::SaveVariant variant,
                        const std::function<std::string(std::string_view)>& rewrite) {
  if (!sheet_file_.MayOverwrite(*prompts_, target.path)) return false;
  lyrics::SheetLines lines = stand_ins_.Restore(app::SheetLinesOf(*RichEdit1));
  if (rewrite) std::transform(lines.begin(), lines.end(), lines.begin(), rewrite);
  app::RefuseUnencodableLines(target.path, lines, target.encoding);
  lyrics::SaveLrcFile(target.path, Header(), lines, target.encoding, variant);
  KeepSavedEncoding(target.encoding);
  sheet_file_.Remember(app::ToQt(target.path.string()));
  ShowCaption();
  recent_files_.Add(sheet_file_.Path());
  unsaved_->MarkSaved();
  return true;
}

// A sheet with no file of its own yet goes through the dialog, as 保存... does.
void TForm1::SaveInPlaceClick() {
  const std::optional<std::filesystem::path> own = app::InPlaceTarget(sheet_file_);
  if (own ? WriteSheet({*own, encoding_}, lyrics::SaveVariant::kPlain) : SaveSheet(lyrics::SaveVariant::kPlain)) {
    StatusBar1->showMessage(tr("已保存到 %1").arg(sheet_file_.Path()), kNoteMs);
  }
}

// Lines the syntax cannot hold exactly are named first, and nothing is
// written unless the user agrees.
void TForm1::SaveInSyntax(lyrics::InlineSyntax syntax) {
  const std::vector<lyrics::SyntaxLoss> losses =
      lyrics::SyntaxLosses(stand_ins_.Restore(app::SheetLinesOf(*RichEdit1)), syntax);
  if (!losses.empty() &&
      prompts_->Ask(app::SyntaxLossQuestion(losses, syntax), {app::Answer::kYes, app::Answer::kNo}) != app::Answer::kYes) {
    return;
  }
  if (SaveSheet(lyrics::SaveVariant::kPlain,
                [syntax](std::string_view line) { return lyrics::WithInlineSyntax(line, syntax); })) {
    prompts_->Inform(tr("Lrc保存成功!"));
  }
}

void TForm1::SaveInA2Click() { SaveInSyntax(lyrics::InlineSyntax::kA2); }
void TForm1::SaveInEsLyricClick() { SaveInSyntax(lyrics::InlineSyntax::kEsLyric); }

void TForm1::ExportPlainLrcClick() {
  if (SaveSheet(lyrics::SaveVariant::kPlain, lyrics::WithoutInlineTags)) {
    prompts_->Inform(tr("Lrc保存成功!"));
  }
}
