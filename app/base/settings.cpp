#include "app/base/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {
namespace {

const QString kLanguageKey = QStringLiteral("interface/language");
const QString kRecentFilesKey = QStringLiteral("files/recent");

const QString kLastFolderKey = QStringLiteral("files/last_folder");

QString ProblemText(QSettings::Status status, const QString& file_path) {
  switch (status) {
    case QSettings::NoError: return {};
    case QSettings::AccessError:
      return QCoreApplication::translate("Settings", "无法读取设置文件 %1，本次使用默认设置").arg(file_path);
    case QSettings::FormatError:
      return QCoreApplication::translate("Settings", "设置文件 %1 已损坏，本次使用默认设置").arg(file_path);
  }
  return {};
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
QString Settings::Problem() const { return ProblemText(status_, file_path_); }

// A damaged file is moved aside rather than half-read: the user can still look
// at it, and the next change writes a clean one.
void Settings::Open() {
  store_ = std::make_unique<QSettings>(file_path_, QSettings::IniFormat);
  status_ = store_->status();
  if (status_ == QSettings::NoError) return;
  store_.reset();
  const QString set_aside = file_path_ + QStringLiteral(".bad");
  if (QFileInfo(file_path_).isFile()) {
    QFile::remove(set_aside);
    QFile::rename(file_path_, set_aside);
  }
  store_ = std::make_unique<QSettings>(file_path_, QSettings::IniFormat);
  // Still unusable (a folder in its place, say): keep the values in memory only.
  if (store_->status() != QSettings::NoError) store_->clear();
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

void Settings::Store(const QString& key, const QVariant& value) {
  store_->setValue(key, value);
  store_->sync();
}

}  // namespace app
