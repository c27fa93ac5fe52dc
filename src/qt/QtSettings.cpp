/*
 * Keeps string settings in the user's file, or in memory when that file gives an error on opening.
 * The constructor decides once for the whole run: a null file_ sends each call to memory_.
 */
#include "QtSettings.h"

#include <QVariant>

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

QtSettings::QtSettings()
    : file_(std::make_unique<QSettings>(QStringLiteral("glyphbench"), QStringLiteral("glyphbench"))) {
  if (file_->status() != QSettings::NoError) file_.reset();
}

std::string QtSettings::Get(const std::string& key) const {
  if (!file_) return memory_.Get(key);
  // A missing key comes back as an invalid QVariant and reads as an empty string.
  const QVariant value = file_->value(Q(key));
  // A list or a group where a value belongs reads as nothing.
  if (!value.canConvert<QString>() || value.typeId() == QMetaType::QStringList) return {};
  return value.toString().toStdString();
}

void QtSettings::Set(const std::string& key, const std::string& value) {
  if (file_) file_->setValue(Q(key), Q(value));
  else memory_.Set(key, value);
}

void QtSettings::Remove(const std::string& key) {
  if (file_) file_->remove(Q(key));
  else memory_.Remove(key);
}
