// The window's side of the timing tools: word mode, re-stamp, nudges, shift,
// sort, replay, the lag and onset snapping.

#include "app/Unit1.h"
#include "app/calibration/lag_calibration.h"
#include "app/timing/onset_snapping.h"
#include "app/timing/timing_tools.h"
#include "app/timing/word_mode.h"

// The toggles here read the current state from the object they switch, so the form keeps no copy
// that could drift.
void TForm1::WordModeClick() { word_mode_->SetOn(!word_mode_->On()); }
void TForm1::ReStampClick() { timing_tools_->ReStamp(); }
// A negative step moves times earlier; the fine pair differs only in the size of the step.
void TForm1::NudgeEarlierClick() { timing_tools_->Nudge(-app::TimingTools::kNudgeMs); }
void TForm1::NudgeLaterClick() { timing_tools_->Nudge(app::TimingTools::kNudgeMs); }
void TForm1::NudgeEarlierFineClick() { timing_tools_->Nudge(-app::TimingTools::kFineNudgeMs); }
void TForm1::NudgeLaterFineClick() { timing_tools_->Nudge(app::TimingTools::kFineNudgeMs); }
void TForm1::ShiftTimesClick() { timing_tools_->ShiftTimes(); }
void TForm1::SortByTimeClick() { timing_tools_->SortByTime(); }
void TForm1::ReplayLineClick() { timing_tools_->Replay(0); }
void TForm1::ReplayLineAboveClick() { timing_tools_->Replay(1); }
void TForm1::CalibrateLagClick() { lag_calibration_->Calibrate(); }
// CreateWaveform gave this same object to the stamp clock and the waveform view, so one switch
// covers both.
void TForm1::SnapToOnsetsClick() { onset_snapping_->SetOn(!onset_snapping_->On()); }
