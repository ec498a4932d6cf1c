#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace app {

// Everything Tarvelo remembers between runs, in one INI file:
// $XDG_CONFIG_HOME/tarvelo/tarvelo.conf (~/.config/tarvelo/tarvelo.conf).
// Typed accessors for what the window itself keeps; Flag/Number/Text for what
// a feature keeps under its own key ("group/name", e.g. "calibration/lag_ms").
// A value of the wrong kind reads as the fallback. Changes reach the file at
// once, so a crash loses nothing.
class Settings {
 public:
  // The user's file (QStandardPaths follows XDG_CONFIG_HOME).
  Settings();
  // Any file: tests point this at a temporary folder.
  explicit Settings(const QString& file_path);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  static QString DefaultFilePath();
  QString FilePath() const;

  // Why the file as found was not used (unreadable, not a regular file, or not
  // the INI text Tarvelo writes), for the status bar; empty when it was fine or
  // absent. Such a file is set aside as "<name>.bad" where possible and Tarvelo
  // starts from its defaults.
  QString Problem() const;

  // The interface language as a locale name ("zh_CN", "zh_TW", "en"); empty
  // when none was chosen yet.
  QString Language() const;
  void SetLanguage(const QString& locale_name);

  // Lyric and song files, the most recent first.
  QStringList RecentFiles() const;
  void SetRecentFiles(const QStringList& files);

  // The folder an open or save dialog used last; empty when none.
  QString LastFolder() const;
  void SetLastFolder(const QString& folder);

  bool Flag(const QString& key, bool fallback) const;
  void SetFlag(const QString& key, bool value);
  double Number(const QString& key, double fallback) const;
  void SetNumber(const QString& key, double value);
  QString Text(const QString& key, const QString& fallback = {}) const;
  void SetText(const QString& key, const QString& value);
  // Every entry of a group ("shortcuts" for [shortcuts]) as text. A value
  // written by hand with unquoted commas, which the INI reader splits, is
  // joined again with ", ".
  QMap<QString, QString> Group(const QString& group) const;
  void Remove(const QString& key);

 private:
  enum class FileProblem { kNone, kUnreadable, kNotAFile, kDamaged };

  void Open();
  // Looks at the file before QSettings does: QSettings opens a FIFO blocking
  // for ever, and reads any bytes as settings.
  FileProblem Inspect() const;
  void SetAside() const;
  void Store(const QString& key, const QVariant& value);

  QString file_path_;
  FileProblem problem_ = FileProblem::kNone;
  std::unique_ptr<QSettings> store_;
};

}  // namespace app
