#include "app/base/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <filesystem>
#include <string>
#include <system_error>

#include "lyrics/error.h"
#include "lyrics/file_io.h"

namespace app {
namespace {

const QString kLanguageKey = QStringLiteral("interface/language");
const QString kRecentFilesKey = QStringLiteral("files/recent");

const QString kLastFolderKey = QStringLiteral("files/last_folder");

// The INI text QSettings writes: UTF-8 lines that are blank, comments,
// [groups] or key=value. Anything else (random bytes, a cut-off group, a binary
// file) was not written by Tarvelo and would be half-read.
bool LooksLikeSettings(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError() || text.contains(QChar(0))) return false;
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  for (const QString& raw_line : text.split(QLatin1Char('\n'))) {
    const QString line = raw_line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) continue;
    if (line.indexOf(QLatin1Char('=')) > 0) continue;
    return false;
  }
  return true;
}

}  // namespace

Settings::Settings() : Settings(DefaultFilePath()) {}

Settings::Settings(const QString& file_path) : file_path_(file_path) { Open(); }

Settings::~Settings() = default;

QString Settings::DefaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tarvelo/tarvelo.conf");
}

QString Settings::FilePath() const { return file_path_; }

// Worded when asked, so the note speaks the language chosen since.
QString Settings::Problem() const {
  switch (problem_) {
    case FileProblem::kNone: return {};
    case FileProblem::kUnreadable:
      return QCoreApplication::translate("Settings", "无法读取设置文件 %1，本次使用默认设置").arg(file_path_);
    case FileProblem::kNotAFile:
      return QCoreApplication::translate("Settings", "设置文件 %1 不是普通文件，本次使用默认设置").arg(file_path_);
    case FileProblem::kDamaged:
      return QCoreApplication::translate("Settings", "设置文件 %1 已损坏，本次使用默认设置").arg(file_path_);
  }
  return {};
}

// A damaged file is moved aside rather than half-read: the user can still look
// at it, and the next change writes a clean one.
void Settings::Open() {
  problem_ = Inspect();
  if (problem_ != FileProblem::kNone) SetAside();
  if (problem_ == FileProblem::kNone || problem_ == FileProblem::kDamaged) {
    store_ = std::make_unique<QSettings>(file_path_, QSettings::IniFormat);
    if (store_->status() == QSettings::NoError) return;
    problem_ = FileProblem::kDamaged;
    SetAside();
  }
  store_ = std::make_unique<QSettings>(file_path_, QSettings::IniFormat);
  // Still unusable (a folder in its place, say): keep the values in memory only.
  if (store_->status() != QSettings::NoError) store_->clear();
}

Settings::FileProblem Settings::Inspect() const {
  const std::filesystem::path path = file_path_.toStdString();
  std::error_code error;
  const std::filesystem::file_status found = std::filesystem::status(path, error);
  if (found.type() == std::filesystem::file_type::not_found) return FileProblem::kNone;
  if (error || std::filesystem::is_directory(found)) return FileProblem::kUnreadable;
  if (!std::filesystem::is_regular_file(found)) return FileProblem::kNotAFile;
  try {
    // Opened without blocking and checked on the descriptor, so a FIFO
    // swapped in since the look above is refused too.
    return LooksLikeSettings(lyrics::ReadFileBytes(path)) ? FileProblem::kNone : FileProblem::kDamaged;
  } catch (const lyrics::Error&) {
    return FileProblem::kUnreadable;
  }
}

// Only what is not a folder moves: a folder in the file's place is the user's.
void Settings::SetAside() const {
  if (QFileInfo(file_path_).isDir()) return;
  const QString set_aside = file_path_ + QStringLiteral(".bad");
  QFile::remove(set_aside);
  QFile::rename(file_path_, set_aside);
}

QString Settings::Language() const { return Text(kLanguageKey); }
void Settings::SetLanguage(const QString& locale_name) { SetText(kLanguageKey, locale_name); }

QStringList Settings::RecentFiles() const {
  const QVariant value = store_->value(kRecentFilesKey);
  return value.canConvert<QStringList>() ? value.toStringList() : QStringList();
}

void Settings::SetRecentFiles(const QStringList& files) { Store(kRecentFilesKey, files); }

QString Settings::LastFolder() const { return Text(kLastFolderKey); }
void Settings::SetLastFolder(const QString& folder) { SetText(kLastFolderKey, folder); }

// The INI file holds text: only "true"/"false" (and 1/0) count as a flag.
bool Settings::Flag(const QString& key, bool fallback) const {
  const QString text = store_->value(key).toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return fallback;
}

void Settings::SetFlag(const QString& key, bool value) { Store(key, value); }

double Settings::Number(const QString& key, double fallback) const {
  bool ok = false;
  const double number = store_->value(key).toString().toDouble(&ok);
  return ok ? number : fallback;
}

void Settings::SetNumber(const QString& key, double value) { Store(key, value); }

QString Settings::Text(const QString& key, const QString& fallback) const {
  const QVariant value = store_->value(key);
  return value.isValid() && value.canConvert<QString>() ? value.toString() : fallback;
}

void Settings::SetText(const QString& key, const QString& value) { Store(key, value); }

QMap<QString, QString> Settings::Group(const QString& group) const {
  QMap<QString, QString> entries;
  store_->beginGroup(group);
  for (const QString& key : store_->childKeys()) {
    const QVariant value = store_->value(key);
    entries.insert(key, value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                 : value.toString());
  }
  store_->endGroup();
  return entries;
}

void Settings::Remove(const QString& key) {
  store_->remove(key);
  store_->sync();
}

void Settings::Store(const QString& key, const QVariant& value) {
  store_->setValue(key, value);
  store_->sync();
}

}  // namespace app
