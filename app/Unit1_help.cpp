// The window's dialogs about itself: the keys, the program and its author.

#include "app/Unit1.h"
#include "app/commands/shortcut_dialog.h"
#include "app/help/about_dialog.h"
#include "app/help/contact_dialog.h"
#include "app/help/key_list_dialog.h"

void TForm1::EditShortcutsClick() {
  app::ShortcutDialog dialog(*commands_, *user_keys_, this);
  prompts_->Show(dialog);
}

void TForm1::ShowKeysClick() {
  app::KeyListDialog keys(*commands_, this);
  prompts_->Show(keys);
}

void TForm1::Y1Click() {
  app::AboutDialog about(this);
  prompts_->Show(about);
}

void TForm1::Q1Click() {
  app::ContactDialog contact(this);
  prompts_->Show(contact);
}
