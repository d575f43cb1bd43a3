// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <span>

#include "app/frame_icon_pixels.h"

// The drawings live in a static library, whose resources must be registered by hand.
static void RegisterApplicationIcon() { Q_INIT_RESOURCE(application_icon); }

namespace app {
namespace {

constexpr std::array<int, 7> kDrawnSizes = {16, 24, 32, 48, 64, 128, 256};

// The sizes a window frame is sent: those that come unpacked with the program.
std::span<const IconPixels> Unpacked() { return {kFrameIconPixels, kFrameIconCount}; }

// Qt's own icons decode every drawing as it is added: this one decodes a drawing when a
// size first needs it, and then hands it to a plain icon, which scales it and makes
// the disabled and selected looks as for any other icon.
class DrawingsEngine : public QIconEngine {
 public:
  DrawingsEngine() {
    for (const IconPixels& pixels : Unpacked()) {
      m_offered.append(QSize(pixels.size, pixels.size));
    }
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Decoded(size).pixmap(size, 1.0, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Decoded(rect.size() * painter->device()->devicePixelRatio())
        .paint(painter, rect, Qt::AlignCenter, mode, state);
  }

  // A drawing is never enlarged: a smaller size is scaled from the next larger drawing.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize drawn(Best(size), Best(size));
    if (drawn.width() > size.width() || drawn.height() > size.height()) {
      drawn.scale(size, Qt::KeepAspectRatio);
    }
    return drawn;
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return mode == QIcon::Normal && state == QIcon::Off ? m_offered : QList<QSize>();
  }

  QIconEngine* clone() const override { return new DrawingsEngine(*this); }

 private:
  // The smallest drawing that covers the size, else the largest: the one Qt's own icon
  // would choose among all of them.
  static int Best(const QSize& size) {
    const auto covering = std::find_if(kDrawnSizes.begin(), kDrawnSizes.end(), [&](int drawn) {
      return drawn * drawn >= size.width() * size.height();
    });
    return covering != kDrawnSizes.end() ? *covering : kDrawnSizes.back();
  }

  // The frame's sizes come unpacked with the program; the larger ones are read as PNG
  // without guessing the format: guessing loads every image format plugin (SVG,
  // JPEG...) and their libraries, for nothing.
  static QImage Drawing(int size) {
    const std::span<const IconPixels> unpacked = Unpacked();
    const auto found = std::find_if(unpacked.begin(), unpacked.end(),
                                    [size](const IconPixels& pixels) { return pixels.size == size; });
    if (found != unpacked.end()) {
      return QImage(found->rgba, size, size, size * 4, QImage::Format_RGBA8888);
    }
    QImageReader reader(QStringLiteral(":/icon/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
  }

  const QIcon& Decoded(const QSize& size) {
    const int best = Best(size);
    const auto index = static_cast<std::size_t>(std::find(kDrawnSizes.begin(), kDrawnSizes.end(), best) -
                                                kDrawnSizes.begin());
    if (!m_isDecoded[index]) {
      m_isDecoded[index] = true;
      m_decoded.addPixmap(QPixmap::fromImage(Drawing(best)));
    }
    return m_decoded;
  }

  QList<QSize> m_offered;
  std::array<bool, kDrawnSizes.size()> m_isDecoded{};
  QIcon m_decoded;
};

}  // namespace

QIcon WindowFrameIcon() {
  RegisterApplicationIcon();
  return QIcon(new DrawingsEngine());
}

}  // namespace app
