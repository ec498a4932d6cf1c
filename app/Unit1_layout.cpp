// Building the form: controls, menus and their commands, as the form's tables
// lay them out.

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Unit1.h"
#include "app/commands/command_guard.h"
#include "app/commands/command_definition.h"
#include "app/commands/command_table.h"
#include "app/commands/user_keys.h"
#include "app/sheet/caret_line_highlight.h"
#include "app/sheet/sheet_editor.h"
#include "app/preview/karaoke_view.h"
#include "app/preview/sync_preview.h"
#include "app/commands/line_break_keys.h"
#include "app/timing/next_unit_highlight.h"
#include "app/timing/onset_snapping.h"
#include "app/player/playback_status.h"
#include "app/player/player_texts.h"
#include "app/files/recent_files_menu.h"
#include "app/language/retranslation.h"
#include "app/player/seek_bar.h"
#include "app/timing/timing_tools.h"
#include "app/waveform/song_analysis_controller.h"
#include "app/waveform/waveform_controller.h"
#include "app/waveform/waveform_splitter.h"
#include "app/waveform/waveform_view.h"
#include "app/base/window_fonts.h"
#include "app/base/window_icons.h"
#include "app/timing/word_mode.h"

namespace {

constexpr int kToolBarHeight = 34;
// Two pixels less than the toolbar's fixed height, so the square icons fit inside it.
constexpr int kImageButtonHeight = 32;
constexpr int kPanelHeight = 33;
// (33 - 21) / 2 = 6 centres the fields in the panel; change one of the three numbers and the
// others have to follow.
constexpr int kHeaderFieldTop = 6;
constexpr int kHeaderFieldHeight = 21;
constexpr int kStatusBarHeight = 19;
// Karaoke lines read from arm's length.
constexpr double kKaraokeFontPixels = 40;

}  // namespace

// Builds the form in an order that matters, since later steps dereference controls made by earlier
// ones: RichEdit1 and ListBox1 come from CreateSheetArea, StatusBar1 from CreateStatusBar, and the
// word mode and timing tools need them. Menus and commands are left to CreateCommands.
void TForm1::CreateControls() {
  setFont(app::WindowFont(app::kFormFontPixels));
  setWindowIcon(app::IconFor(app::WindowIcon::kNote));
  CreateToolBar();

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Made in its own statement before the splitter: CreateWaveform dereferences RichEdit1, and C++
  // does not fix the order in which constructor arguments in parentheses are evaluated.
  QWidget* sheet_area = CreateSheetArea();
  // Only the splitter has a stretch factor, so it takes the height the window has to spare.
  column->addWidget(new app::WaveformSplitter(*CreateWaveform(), *sheet_area, settings_, client), 1);
  seek_bar_ = new app::SeekBar(transport_, clock_, *prompts_, client);
  column->addWidget(seek_bar_);
  CreateHeaderPanel();
  column->addWidget(Panel1);
  setCentralWidget(client);

  CreateStatusBar();
  // Word mode comes before the highlight and the timing tools, which both take a reference to it.
  word_mode_ = new app::WordMode(*RichEdit1, *StatusBar1, this);
  new app::NextUnitHighlight(*RichEdit1, *word_mode_);
  timing_tools_ =
      new app::TimingTools(*RichEdit1, transport_, stamp_clock_, *word_mode_, *prompts_, *StatusBar1, this);
  timing_tools_->WatchPreviewList(*ListBox1);

  // The timer comes from clock_ and tmr1 is just another name for it, so the form's tick runs on
  // the clock's own beat.
  tmr1 = clock_.Timer();
  connect(tmr1, &QTimer::timeout, this, [this] { RunGuarded(&TForm1::tmr1Timer); });
}

// Call after CreateStatusBar and CreateCommands: the status panels must be filled in, and
// commands_ is dereferenced here.
void TForm1::WirePlayback() {
  player_texts_ = std::make_unique<app::PlayerTexts>(app::PlayerTexts::Controls{
      commands_->Action("N20"), commands_->Image("Image1"), StatusPanels});
  connect(&clock_, &app::PlaybackClock::Reported, this, &TForm1::FollowPlayback);
  connect(&clock_, &app::PlaybackClock::SongSwitched, this, &TForm1::ShowSong);
}

void TForm1::CreateToolBar() {
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setIconSize(QSize(kImageButtonHeight, kImageButtonHeight));
  addToolBar(Qt::TopToolBarArea, ToolBar1);
}

// The editor and the preview list share one place; each shows or hides on its
// own, and the editor covers the list when both show.
QWidget* TForm1::CreateSheetArea() {
  auto* area = new QWidget(this);
  // Row 0 holds the karaoke view; row 1 holds both the list and the editor.
  auto* stack = new QGridLayout(area);
  stack->setContentsMargins(0, 0, 0, 0);

  ListBox1 = new QListWidget(area);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);
  ListBox1->hide();
  stack->addWidget(ListBox1, 1, 0);
  karaoke_ = new app::KaraokeView(static_cast<int>(settings_.Number("karaoke/font_pixels", kKaraokeFontPixels)), area);
  stack->addWidget(karaoke_, 0, 0);

  // Qt stacks sibling widgets in order of creation, so making the editor after ListBox1 is what
  // puts it on top in their shared cell.
  RichEdit1 = new app::SheetEditor(settings_, area);
  RichEdit1->setObjectName("RichEdit1");
  // The signal connected below tells only of later changes, so the list takes the starting size
  // here.
  ListBox1->setFont(app::WindowFont(RichEdit1->FontPixels()));
  connect(RichEdit1, &app::SheetEditor::FontPixelsChanged, ListBox1,
          [this](int pixels) { ListBox1->setFont(app::WindowFont(pixels)); });
  RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  app::Translate(RichEdit1, "placeholderText", "TForm1",
                 QT_TR_NOOP("载入歌词 Ctrl+O → 载入音乐 Ctrl+M → 每句开始唱时按 F2 → F9 测试同步 → Ctrl+S 保存"));
  // An event filter sees the editor's events before the editor does, so it can take a key press
  // over.
  RichEdit1->installEventFilter(new app::LineBreakKeys(RichEdit1));
  new app::CaretLineHighlight(*RichEdit1);
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports this point in viewport coordinates, so the viewport has to map it;
  // mapping from the editor would misplace the menu by any margin between the two. commands_ is
  // read when the menu is asked for, so it may be set after this connection is made.
  connect(RichEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { commands_->Menu(app::kPopupMenu)->popup(RichEdit1->viewport()->mapToGlobal(at)); });
  stack->addWidget(RichEdit1, 1, 0);
  preview_ = std::make_unique<app::SyncPreview>(*RichEdit1, *ListBox1, *karaoke_, transport_);
  return area;
}

// Needs RichEdit1, so CreateSheetArea has to run first. The stamp clock and the waveform view are
// given the same OnsetSnapping, so switching it on or off reaches both.
QWidget* TForm1::CreateWaveform() {
  Waveform = new app::WaveformView(this);
  waveform_ = new app::WaveformController(*Waveform, *RichEdit1, transport_, clock_, *prompts_, this);
  onset_snapping_ = new app::OnsetSnapping(settings_, this);
  stamp_clock_.SetSnapping(onset_snapping_);
  Waveform->SetSnapping(onset_snapping_);
  // Onsets arrive by signal whenever the analysis reports them; nothing here waits for it.
  connect(&waveform_->Analysis(), &app::SongAnalysisController::OnsetsFound, onset_snapping_,
          &app::OnsetSnapping::SetOnsets);
  // A tag retimed on the waveform leaves the preview list with old lines, so they are shown again,
  // but only while the preview is on.
  connect(waveform_, &app::WaveformController::TagRetimed, this, [this] {
    if (PreviewOn()) preview_->ShowLines();
  });
  return Waveform;
}

void TForm1::CreateHeaderPanel() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(kPanelHeight);
  // The last argument is the right edge of the field before, as its left plus its width: 42 + 118
  // = 160 for Edit2. Moving or widening a field means changing the next call too.
  Edit1 = AddHeaderField("Label2", Label2, QT_TR_NOOP("歌手:"), "Edit1", 42, 118, 0);
  Edit2 = AddHeaderField("Label3", Label3, QT_TR_NOOP("歌曲名:"), "Edit2", 214, 123, 42 + 118);
  Edit3 = AddHeaderField("Label4", Label4, QT_TR_NOOP("专辑:"), "Edit3", 377, 136, 214 + 123);
  Edit4 = AddHeaderField("Label5", Label5, QT_TR_NOOP("编辑人:"), "Edit4", 565, 132, 377 + 136);
  // Tab goes from the sheet to Edit1, Edit3, Edit2 and Edit4, which is not their order from left
  // to right.
  setTabOrder(RichEdit1, Edit1);
  setTabOrder(Edit1, Edit3);
  setTabOrder(Edit3, Edit2);
  setTabOrder(Edit2, Edit4);
}

// Each label fills the gap before its field, right-aligned against it.
QLineEdit* TForm1::AddHeaderField(const char* label_name, QLabel*& label, const char* caption,
                                  const char* edit_name, int left, int width, int previous_right) {
  constexpr int kGap = 2;
  label = new QLabel(Panel1);
  app::Translate(label, "text", "TForm1", caption);
  label->setObjectName(label_name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // For Edit2, with left 214 and previous_right 160, the label starts at 162 and is 214 - 160 - 4
  // = 50 wide. It ends at 212, a gap short of the field.
  label->setGeometry(previous_right + kGap, kHeaderFieldTop, left - previous_right - 2 * kGap,
                     kHeaderFieldHeight);
  auto* edit = new QLineEdit(Panel1);
  edit->setObjectName(edit_name);
  edit->setGeometry(left, kHeaderFieldTop, width, kHeaderFieldHeight);
  label->setBuddy(edit);
  return edit;
}

void TForm1::CreateStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(kStatusBarHeight);
  const std::array<const char*, 3> texts = {QT_TR_NOOP("歌曲总长度:"), QT_TR_NOOP("当前播放位置:"),
                                            QT_TR_NOOP("歌曲名:")};
  const std::array<int, 2> widths = {125, 160};
  // StatusPanels sets the count, so it must not outgrow texts. widths is one shorter: panels 0 and
  // 1 get 125 and 160 pixels, and panel 2 falls to the stretching branch.
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
    StatusPanels[i] = new QLabel(StatusBar1);
    app::Translate(StatusPanels[i], "text", "TForm1", texts[i]);
    StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    if (i < widths.size()) {
      StatusPanels[i]->setFixedWidth(widths[i]);
      StatusBar1->addWidget(StatusPanels[i]);
    } else {
      StatusBar1->addWidget(StatusPanels[i], 1);  // the last panel reaches the right edge
    }
  }
  setStatusBar(StatusBar1);
  playback_status_ = std::make_unique<app::PlaybackStatus>(*StatusBar1);
}

// The menus, the toolbar images and the sheet's popup, from the command table.
void TForm1::CreateCommands() {
  // The table comes first because the user's keys and the recent files menu both dereference it.
  // The state is passed as a callback, so it is worked out when asked for, not fixed now.
  commands_ = new app::CommandTable(app::WindowCommands(), *this, *ToolBar1, *prompts_,
                                    [this] { return CommandStateNow(); });
  user_keys_ = std::make_unique<app::UserKeys>(settings_, *commands_);
  new app::RecentFilesMenu(*commands_->Menu("RecentFiles"), recent_files_, *prompts_, [this](const QString& path) {
    OpenFiles(app::SortForOpening({path}));
  });
}

// Fitted to the desktop less its panels, and fitted again when that changes;
// the user does not resize it.
void TForm1::FitToWorkArea() {
  const QRect area = screen()->availableGeometry();
  // setFixedSize counts the inside of the window, while move places its frame, so the frame has to
  // come off the size. With a 1920 x 1040 work area and a frame adding 2 x 30, the inside becomes
  // 1918 x 1010.
  fitted_frame_ = frameGeometry().size() - geometry().size();
  setFixedSize(area.size() - fitted_frame_);
  move(area.topLeft());
}

// The window manager adds its frame only after the window is shown, and moves
// the window as it does: fit again once the frame is known.
void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // FitToWorkArea moves the window and so can bring another move event. It stores the frame size
  // before it moves, so that event finds no difference and the fitting stops.
  if (frameGeometry().size() - geometry().size() != fitted_frame_) FitToWorkArea();
}
