#include "WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <string>

#include "app/core/Editor.h"
#include "app/settings/Settings.h"

namespace {

// Lives as the window's child and watches its moves and resizes.
class PlaceKeeper : public QObject {
 public:
  PlaceKeeper(QWidget* window, Editor& editor, const char* key)
      : QObject(window), window_(window), editor_(editor), key_(key) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    // A hidden window (one being closed, say) keeps the place it was shown at.
    if (watched == window_ && (type == QEvent::Move || type == QEvent::Resize) &&
        window_->isVisible())
      WriteWindowPlace(*editor_.settings, key_,
                       {window_->x(), window_->y(), window_->width(), window_->height()});
    return false;
  }

 private:
  QWidget* window_;
  Editor& editor_;
  std::string key_;
};

}  // namespace

void KeepWindowPlace(QWidget* window, Editor& editor, const char* key, QSize minimum,
                     QSize maximum) {
  new PlaceKeeper(window, editor, key);
  const std::optional<WindowPlace> place =
      ReadWindowPlace(*editor.settings, key, minimum.width(), minimum.height(), maximum.width(),
                      maximum.height());
  if (!place) return;
  // Only while a bit of its title bar is still on some screen.
  const QRect wanted(place->x, place->y, place->width, place->height);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(wanted.topLeft() + QPoint(20, 10))) {
      window->resize(wanted.size());
      window->move(wanted.topLeft());
      return;
    }
}
