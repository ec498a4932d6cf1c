#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QString>
#include <QTimer>

#include <stdexcept>
#include <string>

#include "app/Unit1.h"
#include "app/sheet/sheet_editor.h"
#include "app/waveform/waveform_view.h"

// The window's controls as a test reaches them: by the object names the form
// gives them, so the window keeps them to itself.
namespace app_test {

template <class Control>
Control* FindControl(const TForm1& form, const QString& name) {
  auto* control = form.findChild<Control*>(name);
  if (control == nullptr) throw std::logic_error("the window has no control named " + name.toStdString());
  return control;
}

inline app::SheetEditor* Sheet(const TForm1& form) { return FindControl<app::SheetEditor>(form, "RichEdit1"); }
inline QListWidget* PreviewList(const TForm1& form) { return FindControl<QListWidget>(form, "ListBox1"); }
inline QLineEdit* ArtistField(const TForm1& form) { return FindControl<QLineEdit>(form, "Edit1"); }
inline QLineEdit* TitleField(const TForm1& form) { return FindControl<QLineEdit>(form, "Edit2"); }
inline QLineEdit* AlbumField(const TForm1& form) { return FindControl<QLineEdit>(form, "Edit3"); }
inline QLineEdit* EditorField(const TForm1& form) { return FindControl<QLineEdit>(form, "Edit4"); }
// The header fields' captions, Label2 (artist) to Label5 (lyric editor).
inline QLabel* HeaderCaption(const TForm1& form, int number) {
  return FindControl<QLabel>(form, QStringLiteral("Label%1").arg(number));
}
inline QStatusBar* StatusBar(const TForm1& form) { return FindControl<QStatusBar>(form, "StatusBar1"); }
// 0: the song's length, 1: the position, 2: the song file.
inline QLabel* StatusPanel(const TForm1& form, int index) {
  return FindControl<QLabel>(form, QStringLiteral("StatusPanel%1").arg(index));
}
inline app::WaveformView* Waveform(const TForm1& form) { return FindControl<app::WaveformView>(form, "WaveformView"); }
// The playback clock's tick.
inline QTimer* ClockTimer(const TForm1& form) { return FindControl<QTimer>(form, "tmr1"); }

}  // namespace app_test
