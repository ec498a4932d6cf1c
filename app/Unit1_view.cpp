// The window's side of what it shows: the waveform, the sheet's zoom and line
// numbers, the preview and the interface language.

#include "app/Unit1.h"
#include "app/preview/sync_preview.h"
#include "app/waveform/waveform_view.h"

void TForm1::ShowWaveformClick() { Waveform->setVisible(Waveform->isHidden()); }
void TForm1::ZoomInClick() { RichEdit1->ZoomIn(); }
void TForm1::ZoomOutClick() { RichEdit1->ZoomOut(); }
void TForm1::ResetZoomClick() { RichEdit1->ResetZoom(); }
void TForm1::ShowLineNumbersClick() { RichEdit1->ShowLineNumbers(!RichEdit1->LineNumbersShown()); }
void TForm1::ShowSpectrogramClick() { Waveform->ShowSpectrogram(!Waveform->SpectrogramShown()); }
void TForm1::N24Click() { preview_->Toggle(); }
void TForm1::N29Click() { language_.Switch(app::Language::kSimplifiedChinese); }
void TForm1::N30Click() { language_.Switch(app::Language::kTraditionalChinese); }
void TForm1::English1Click() { language_.Switch(app::Language::kEnglish); }
