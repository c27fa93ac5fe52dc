// The desktop's clipboard in the running editor: a character copied here is
// a picture and a line of text for other programs, and a picture of a
// character another program copied is pasted; and "Anim SET" plays on its timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "QtTestKit.h"

namespace {

class ClipboardWindowTest : public ShownMainWindow {
 protected:
  void Pick(int code) {
    QTest::mouseClick(Gadget_(Gadget::FontStrip), Qt::LeftButton, {},
                      QPoint(3 + 17 * (code % 32) + 5, 3 + 17 * (code / 32) + 5));
  }
};

TEST_F(ClipboardWindowTest, ACharacterGoesOutAndAnotherProgramsPictureComesIn) {
  Pick(33);  // "A"
  QTest::mouseClick(Gadget_(Gadget::CopyCharButton), Qt::LeftButton);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text().toStdString(), "    .BYTE $0,$18,$3C,$66,$66,$7E,$66,$0");
  const QImage picture = QImage::fromData(copied->data("image/png"), "PNG");
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(picture.pixel(0, 0), QColor(Qt::black).rgb()) << "BAK";
  EXPECT_EQ(picture.pixel(4 * 3 + 1, 4 * 1 + 1), QColor(Qt::white).rgb()) << "LUM, a pixel of the A";

  Pick(40);
  QTest::mouseClick(Gadget_(Gadget::PasteCharButton), Qt::LeftButton);
  EXPECT_EQ(Doc().FontBank[1][40], Doc().FontBank[1][33]) << "the editor's own copy";

  // Another program's picture: a light diagonal, each pixel 2 x 2, copied as an image.
  QImage other(16, 16, QImage::Format_RGB32);
  other.fill(QColor(10, 10, 10));
  for (int k = 0; k < 16; ++k) other.setPixel(k, k, qRgb(240, 240, 240));
  QGuiApplication::clipboard()->setImage(other);
  Pick(41);
  QTest::mouseClick(Gadget_(Gadget::PasteCharButton), Qt::LeftButton);
  EXPECT_EQ(Doc().FontBank[1][41], Glyph::FromBits(0x0102040810204080ull));
}

TEST_F(ClipboardWindowTest, AnimSetPlaysOnItsTimer) {
  Doc().SetTable[2][0] = 33;
  qobject_cast<QLineEdit*>(Gadget_(Gadget::AnimFrom))->setText("1");
  qobject_cast<QLineEdit*>(Gadget_(Gadget::AnimTo))->setText("2");
  QTest::mouseClick(Gadget_(Gadget::AnimStart), Qt::LeftButton);
  auto* start = qobject_cast<QAbstractButton*>(Gadget_(Gadget::AnimStart));
  EXPECT_EQ(start->text().toStdString(), "Stop");
  const Editor& ed = window_->Editor();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ed.anim.shown == 2; }, 2000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ed.anim.shown == 1; }, 2000)) << "and round again";
  QTest::mouseClick(start, Qt::LeftButton);
  EXPECT_EQ(start->text().toStdString(), "Start");
}

}  // namespace
