// Building the form: controls, menus and their commands, as the form's tables
// lay them out.

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Unit1.h"
#include "app/commands/command_guard.h"
#include "app/sheet/caret_line_highlight.h"
#include "app/preview/karaoke_view.h"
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
#include "app/waveform/waveform_view.h"
#include "app/base/window_fonts.h"
#include "app/base/window_icons.h"
#include "app/timing/word_mode.h"

namespace {

constexpr int kToolBarHeight = 34;
constexpr int kImageButtonHeight = 32;
constexpr int kPanelHeight = 33;
constexpr int kHeaderFieldTop = 6;
constexpr int kHeaderFieldHeight = 21;
constexpr int kStatusBarHeight = 19;
// The preview follows the song ten times a second, so no line is skipped.
constexpr int kPreviewTickMs = 100;
// Karaoke lines read from arm's length.
constexpr double kKaraokeFontPixels = 40;

// Shared by a menu entry and the toolbar image whose hint names it.
const QKeySequence kLoadLyricsKey(Qt::CTRL | Qt::Key_O);
const QKeySequence kLoadMusicKey(Qt::CTRL | Qt::Key_M);
const QKeySequence kAddTagKey(Qt::Key_F2);
const QKeySequence kDeleteTagKey(Qt::Key_F3);
const QKeySequence kPlayKey(Qt::CTRL | Qt::ALT | Qt::Key_P);
const QKeySequence kStopKey(Qt::CTRL | Qt::ALT | Qt::Key_S);

}  // namespace

void TForm1::CreateControls() {
  setFont(app::WindowFont(app::kFormFontPixels));
  setWindowIcon(app::IconFor(app::WindowIcon::kNote));
  CreateToolBar();

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QWidget* sheet_area = CreateSheetArea();
  column->addWidget(CreateWaveform());
  column->addWidget(sheet_area, 1);
  seek_bar_ = new app::SeekBar(transport_, *prompts_, client);
  column->addWidget(seek_bar_);
  CreateHeaderPanel();
  column->addWidget(Panel1);
  setCentralWidget(client);

  Label1 = new QLabel(client);  // FormCreate gives it its first clock text
  Label1->setObjectName("Label1");
  Label1->hide();
  CreateStatusBar();
  word_mode_ = new app::WordMode(*RichEdit1, *StatusBar1, this);
  new app::NextUnitHighlight(*RichEdit1, *word_mode_);
  timing_tools_ =
      new app::TimingTools(*RichEdit1, transport_, stamp_clock_, *word_mode_, *prompts_, *StatusBar1, this);
  timing_tools_->WatchPreviewList(*ListBox1);

  tmr1 = clock_.Timer();
  connect(tmr1, &QTimer::timeout, this, [this] { RunGuarded(&TForm1::tmr1Timer); });
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(kPreviewTickMs);
  connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded(&TForm1::Timer1Timer); });
}

void TForm1::WirePlayback() {
  player_texts_ = std::make_unique<app::PlayerTexts>(app::PlayerTexts::Controls{N20, Image1, StatusPanels, Label1, Edit2});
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
  Image3 = AddImageButton("Image3", 49, app::WindowIcon::kNote, QT_TR_NOOP("载入MP3"),
                          &TForm1::MP31Click, kLoadMusicKey);
  Image7 = AddImageButton("Image7", 56, app::WindowIcon::kPage, QT_TR_NOOP("载入LRC歌词"),
                          &TForm1::LRC1Click, kLoadLyricsKey);
  Image4 = AddImageButton("Image4", 49, app::WindowIcon::kTag, QT_TR_NOOP("添加标签"),
                          &TForm1::N13Click, kAddTagKey);
  Image2 = AddImageButton("Image2", 56, app::WindowIcon::kTagDelete, QT_TR_NOOP("删除标签"),
                          &TForm1::N14Click, kDeleteTagKey);
  Image1 = AddImageButton("Image1", 56, app::WindowIcon::kPlay, QT_TR_NOOP("播放/暂停"),
                          &TForm1::N20Click, kPlayKey);
  Image5 = AddImageButton("Image5", 56, app::WindowIcon::kStop, QT_TR_NOOP("停止"),
                          &TForm1::N21Click, kStopKey);
}

// The images take no focus, so a click leaves it where it was (Delete tag's
// Down key goes to that control).
QToolButton* TForm1::AddImageButton(const char* name, int width, app::WindowIcon icon, const char* hint,
                                    Handler handler, const QKeySequence& shortcut) {
  auto* button = new QToolButton(ToolBar1);
  button->setObjectName(name);
  button->setIcon(app::IconFor(icon));
  button->setIconSize(QSize(kImageButtonHeight, kImageButtonHeight));
  button->setFixedSize(width, kImageButtonHeight);
  app::Translate(button, "toolTip", "TForm1", hint,
                 QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText)));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QToolButton::clicked, this, [this, handler] { RunGuarded(handler); });
  ToolBar1->addWidget(button);
  return button;
}

// The editor and the preview list share one place; each shows or hides on its
// own, and the editor covers the list when both show.
QWidget* TForm1::CreateSheetArea() {
  auto* area = new QWidget(this);
  auto* stack = new QGridLayout(area);
  stack->setContentsMargins(0, 0, 0, 0);

  ListBox1 = new QListWidget(area);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(app::WindowFont(app::kSheetFontPixels));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);
  ListBox1->hide();
  stack->addWidget(ListBox1, 1, 0);
  karaoke_ = new app::KaraokeView([this] { return transport_.PositionMs(); },
                                  static_cast<int>(settings_.Number("karaoke/font_pixels", kKaraokeFontPixels)), area);
  stack->addWidget(karaoke_, 0, 0);

  RichEdit1 = new QPlainTextEdit(area);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setFont(app::WindowFont(app::kSheetFontPixels));
  RichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  app::Translate(RichEdit1, "placeholderText", "TForm1",
                 QT_TR_NOOP("载入歌词 Ctrl+O → 载入音乐 Ctrl+M → 每句开始唱时按 F2 → F9 测试同步 → Ctrl+S 保存"));
  RichEdit1->installEventFilter(new app::LineBreakKeys(RichEdit1));
  new app::CaretLineHighlight(*RichEdit1);
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RichEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(at)); });
  stack->addWidget(RichEdit1, 1, 0);
  return area;
}

QWidget* TForm1::CreateWaveform() {
  Waveform = new app::WaveformView(this);
  waveform_ = new app::WaveformController(*Waveform, *RichEdit1, transport_, *prompts_, this);
  onset_snapping_ = new app::OnsetSnapping(settings_, this);
  stamp_clock_.SetSnapping(onset_snapping_);
  Waveform->SetSnapping(onset_snapping_);
  connect(&waveform_->Analysis(), &app::SongAnalysisController::OnsetsFound, onset_snapping_,
          &app::OnsetSnapping::SetOnsets);
  connect(waveform_, &app::WaveformController::TagRetimed, this, [this] {
    if (PreviewOn()) ShowPreviewLines();
  });
  return Waveform;
}

void TForm1::CreateHeaderPanel() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFixedHeight(kPanelHeight);
  Edit1 = AddHeaderField("Label2", Label2, QT_TR_NOOP("歌手:"), "Edit1", 42, 118, 0);
  Edit2 = AddHeaderField("Label3", Label3, QT_TR_NOOP("歌曲名:"), "Edit2", 214, 123, 42 + 118);
  Edit3 = AddHeaderField("Label4", Label4, QT_TR_NOOP("专辑:"), "Edit3", 377, 136, 214 + 123);
  Edit4 = AddHeaderField("Label5", Label5, QT_TR_NOOP("编辑人:"), "Edit4", 565, 132, 377 + 136);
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

void TForm1::CreateMainMenu() {
  QMenu* file = AddSubmenu(nullptr, "N1", QT_TR_NOOP("文件(&F)"));
  N2 = AddCommand(file, "N2", QT_TR_NOOP("新建"), &TForm1::N2Click, QKeySequence(Qt::CTRL | Qt::Key_N));
  LRC1 = AddCommand(file, "LRC1", QT_TR_NOOP("载入_LRC..."), &TForm1::LRC1Click, kLoadLyricsKey);
  MP31 = AddCommand(file, "MP31", QT_TR_NOOP("载入_MP3..."), &TForm1::MP31Click, kLoadMusicKey);
  QMenu* recent = AddSubmenu(file, "RecentFiles", QT_TR_NOOP("最近打开"));
  new app::RecentFilesMenu(*recent, recent_files_, *prompts_, [this](const QString& path) {
    OpenFiles(app::SortForOpening({path}));
  });
  AddSeparator(file, "N3");
  N4 = AddCommand(file, "N4", QT_TR_NOOP("保存..."), &TForm1::N4Click, QKeySequence(Qt::CTRL | Qt::Key_S));
  QMenu* word_timed = AddSubmenu(file, "SaveWordTimed", QT_TR_NOOP("另存为逐字格式…"));
  AddCommand(word_timed, "SaveInA2", QT_TR_NOOP("A2 格式 <mm:ss.xx>…"), &TForm1::SaveInA2);
  AddCommand(word_timed, "SaveInEsLyric", QT_TR_NOOP("ESLyric 格式 [mm:ss.xx]…"), &TForm1::SaveInEsLyric);
  AddCommand(file, "ExportPlainLrc", QT_TR_NOOP("导出普通 LRC…"), &TForm1::ExportPlainLrc);
  AddSeparator(file, "N5");
  N6 = AddCommand(file, "N6", QT_TR_NOOP("退出(&x)"), &TForm1::N6Click);
  CreateEditMenus();
  CreateMediaMenus();
}

void TForm1::CreateEditMenus() {
  QMenu* edit = AddSubmenu(nullptr, "N7", QT_TR_NOOP("编辑(&E)"));
  N8 = AddCommand(edit, "N8", QT_TR_NOOP("撤销(&U)"), &TForm1::N8Click, QKeySequence(Qt::CTRL | Qt::Key_Z));
  AddSeparator(edit, "N9");
  N10 = AddCommand(edit, "N10", QT_TR_NOOP("复制(&C)"), &TForm1::N10Click, QKeySequence(Qt::CTRL | Qt::Key_C));
  T1 = AddCommand(edit, "T1", QT_TR_NOOP("剪切(&T)"), &TForm1::T1Click, QKeySequence(Qt::CTRL | Qt::Key_X));
  V1 = AddCommand(edit, "V1", QT_TR_NOOP("粘贴(&V)"), &TForm1::V1Click, QKeySequence(Qt::CTRL | Qt::Key_V));
  AddSeparator(edit, "N11");
  A1 = AddCommand(edit, "A1", QT_TR_NOOP("全选(&A)"), &TForm1::A1Click, QKeySequence(Qt::CTRL | Qt::Key_A));
  AddSeparator(edit, "N12");
  N13 = AddCommand(edit, "N13", QT_TR_NOOP("添加标签"), &TForm1::N13Click, kAddTagKey);
  N14 = AddCommand(edit, "N14", QT_TR_NOOP("删除标签"), &TForm1::N14Click, kDeleteTagKey);
  N15 = AddCommand(edit, "N15", QT_TR_NOOP("清除所有标签"), &TForm1::N15Click, QKeySequence(Qt::Key_F4));
  edit->addAction(word_mode_->Switch());
  edit->addActions(timing_tools_->EditActions());

  QMenu* coding = AddSubmenu(nullptr, "N16", QT_TR_NOOP("编码(&G)"));
  N17 = AddCommand(coding, "N17", QT_TR_NOOP("简体中文>>繁体中文"), &TForm1::N17Click);
  N18 = AddCommand(coding, "N18", QT_TR_NOOP("繁体中文>>简体中文"), &TForm1::N18Click);
  AddSeparator(coding, "N27");
  CreateLanguageMenu(coding);
}

// One of the three carries the check mark: the language the window speaks.
void TForm1::CreateLanguageMenu(QMenu* coding) {
  QMenu* language = AddSubmenu(coding, "N28", QT_TR_NOOP("语言"));
  N29 = AddCommand(language, "N29", QT_TR_NOOP("简体中文"), &TForm1::N29Click);
  N30 = AddCommand(language, "N30", QT_TR_NOOP("繁体中文"), &TForm1::N30Click);
  English1 = AddCommand(language, "English1", QT_TR_NOOP("English"), &TForm1::English1Click);
  auto* choices = new QActionGroup(language);
  for (QAction* choice : {N29, N30, English1}) {
    choice->setCheckable(true);
    choices->addAction(choice);
  }
  N29->setChecked(language_.Current() == app::Language::kSimplifiedChinese);
  N30->setChecked(language_.Current() == app::Language::kTraditionalChinese);
  English1->setChecked(language_.Current() == app::Language::kEnglish);
}

void TForm1::CreateMediaMenus() {
  QMenu* media = AddSubmenu(nullptr, "N19", QT_TR_NOOP("媒体(&M)"));
  N20 = AddCommand(media, "N20", QT_TR_NOOP("播放"), &TForm1::N20Click, kPlayKey);
  N21 = AddCommand(media, "N21", QT_TR_NOOP("停止"), &TForm1::N21Click, kStopKey);
  AddSeparator(media, "N22");
  N10001 = AddCommand(media, "N10001", QT_TR_NOOP("快进3秒"), &TForm1::N10001Click, QKeySequence(Qt::Key_F5));
  N10002 = AddCommand(media, "N10002", QT_TR_NOOP("快退3秒"), &TForm1::N10002Click, QKeySequence(Qt::Key_F6));
  AddSeparator(media, "N23");
  N24 = AddCommand(media, "N24", QT_TR_NOOP("测试同步"), &TForm1::N24Click, QKeySequence(Qt::Key_F9));
  N24->setCheckable(true);
  ShowWaveform = AddCommand(media, "ShowWaveform", QT_TR_NOOP("显示波形"), nullptr);
  ShowWaveform->setCheckable(true);
  ShowWaveform->setChecked(true);
  connect(ShowWaveform, &QAction::toggled, Waveform, &QWidget::setVisible);
  media->addSeparator();
  media->addActions(timing_tools_->MediaActions());
  media->addSeparator();
  AddCommand(media, "CalibrateLag", QT_TR_NOOP("校准按键延迟…"), &TForm1::CalibrateLag);
  media->addAction(onset_snapping_->Switch());

  QMenu* help = AddSubmenu(nullptr, "N25", QT_TR_NOOP("帮助(&H)"));
  Y1 = AddCommand(help, "Y1", QT_TR_NOOP("关于(&Y)"), &TForm1::Y1Click);
  AddSeparator(help, "N26");
  Q1 = AddCommand(help, "Q1", QT_TR_NOOP("联系作者..."), &TForm1::Q1Click);
}

void TForm1::CreatePopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  N31 = AddCommand(PopupMenu1, "N31", QT_TR_NOOP("撤销(&U)"), &TForm1::N8Click);
  AddSeparator(PopupMenu1, "N32");
  C1 = AddCommand(PopupMenu1, "C1", QT_TR_NOOP("复制(&C)"), &TForm1::N10Click);
  T2 = AddCommand(PopupMenu1, "T2", QT_TR_NOOP("剪切(&T)"), &TForm1::T1Click);
  V2 = AddCommand(PopupMenu1, "V2", QT_TR_NOOP("粘贴(&V)"), &TForm1::V1Click);
  AddSeparator(PopupMenu1, "N33");
  N40 = AddCommand(PopupMenu1, "N40", QT_TR_NOOP("当前日期和时间"), &TForm1::N40Click);
  A2 = AddCommand(PopupMenu1, "A2", QT_TR_NOOP("全选(&A)"), &TForm1::A1Click);
  AddSeparator(PopupMenu1, "N34");
  QMenu* media = AddSubmenu(PopupMenu1, "N35", QT_TR_NOOP("媒体"));
  N36 = AddCommand(media, "N36", QT_TR_NOOP("播放"), &TForm1::N20Click);
  N37 = AddCommand(media, "N37", QT_TR_NOOP("停止"), &TForm1::N21Click);
  N38 = AddCommand(media, "N38", QT_TR_NOOP("快进3秒"), &TForm1::N10001Click);
  N39 = AddCommand(media, "N39", QT_TR_NOOP("快退3秒"), &TForm1::N10002Click);
}

// A null handler makes an entry that is shown and does nothing.
QAction* TForm1::AddCommand(QMenu* menu, const char* name, const char* caption, Handler handler,
                            const QKeySequence& shortcut) {
  QAction* action = menu->addAction(QString());
  app::Translate(action, "text", "TForm1", caption);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  if (handler != nullptr) {
    connect(action, &QAction::triggered, this, [this, handler] { RunGuarded(handler); });
  }
  return action;
}

QAction* TForm1::AddCommand(QMenu* menu, const char* name, const char* caption, Handler handler) {
  return AddCommand(menu, name, caption, handler, QKeySequence());
}

// A null parent puts the menu on the menu bar.
QMenu* TForm1::AddSubmenu(QMenu* parent, const char* name, const char* caption) {
  QMenu* menu = parent == nullptr ? menuBar()->addMenu(QString()) : parent->addMenu(QString());
  app::Translate(menu, "title", "TForm1", caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

void TForm1::AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); }

// Fitted to the desktop less its panels, and fitted again when that changes;
// the user does not resize it.
void TForm1::FitToWorkArea() {
  const QRect area = screen()->availableGeometry();
  fitted_frame_ = frameGeometry().size() - geometry().size();
  setFixedSize(area.size() - fitted_frame_);
  move(area.topLeft());
}

// The window manager adds its frame only after the window is shown, and moves
// the window as it does: fit again once the frame is known.
void TForm1::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (frameGeometry().size() - geometry().size() != fitted_frame_) FitToWorkArea();
}
