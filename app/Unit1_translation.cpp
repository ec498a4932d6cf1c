// The window's side of translations and romanization beside the lyrics.

#include "app/Unit1.h"
#include "app/preview/sync_preview.h"
#include "app/translation/translation_commands.h"

// Call after CreateControls, which makes the editor and the status bar dereferenced here.
void TForm1::CreateTranslation() {
  translation_ = new app::TranslationCommands(*RichEdit1, *prompts_, *StatusBar1, this);
}

void TForm1::PasteTranslationClick() { translation_->PasteTranslation(); }
void TForm1::RemoveTranslationClick() { translation_->RemoveTranslation(); }
void TForm1::AddRomanizationClick() { translation_->AddRomanization(); }

// The preview holds the shown state, and this asks it for the opposite.
void TForm1::ShowCompanionsClick() { preview_->ShowCompanions(!preview_->CompanionsShown()); }
