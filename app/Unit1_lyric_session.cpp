// The window's side of the sheet's lyric file: new, open and every save.

#include "app/Unit1.h"
#include "app/files/lyric_session.h"
#include "app/sheet/unsaved_changes.h"

// The star in the caption follows unsaved changes; the lyric file's name follows the session.
void TForm1::CreateLyricSession() {
  unsaved_ = new app::UnsavedChanges(*RichEdit1, {Edit1, Edit2, Edit3, Edit4}, this);
  for (const auto signal : {&app::UnsavedChanges::Edited, &app::UnsavedChanges::Saved}) {
    connect(unsaved_, signal, this, [this] { setWindowModified(unsaved_->Any()); });
  }
  lyric_session_ = new app::LyricSession({*RichEdit1, {*Edit1, *Edit2, *Edit3, *Edit4}, *prompts_, recent_files_,
                                          *unsaved_, *word_mode_, *StatusBar1},
                                         this);
  connect(lyric_session_, &app::LyricSession::FileChanged, this, &TForm1::ShowCaption);
}

void TForm1::N2Click() {
  if (lyric_session_->MayReplace()) lyric_session_->New();
}

void TForm1::LRC1Click() {
  if (lyric_session_->MayReplace()) lyric_session_->OpenWithDialog();
}

void TForm1::N4Click() { lyric_session_->Save(); }
void TForm1::SaveInA2Click() { lyric_session_->SaveInSyntax(lyrics::InlineSyntax::kA2); }
void TForm1::SaveInEsLyricClick() { lyric_session_->SaveInSyntax(lyrics::InlineSyntax::kEsLyric); }
void TForm1::ExportPlainLrcClick() { lyric_session_->SaveWithoutInlineTags(); }
void TForm1::SaveInPlaceClick() { lyric_session_->SaveInPlace(); }
