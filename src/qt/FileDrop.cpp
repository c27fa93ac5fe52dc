/*
 * Picks the local files out of a drag's URLs, in order, as paths in the file system's encoding.
 */
#include "FileDrop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

std::vector<std::string> DroppedFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return paths;
}
