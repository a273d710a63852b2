/*
 * Shared helpers that turn a painting callback into an image and compare its colours within a
 * tolerance.
 */
#pragma once

// Offscreen pictures for the chrome tests: paint into an image, read back pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace lumivane::chrome_test {

// The background fills the image first, so pixels the callback leaves alone keep that colour.
inline QImage paintedImage(QSize size, QColor background, const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  QPainter painter(&image);
  paint(painter);
  // Painting must be finished before the image is handed back.
  painter.end();
  return image;
}

// The tolerance is inclusive and applies to each channel separately; alpha is not compared. With
// tolerance 3, a red of 206 matches 209 but 205 does not.
inline ::testing::AssertionResult colorNear(QColor actual, QColor expected, int tolerance) {
  const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                    std::abs(actual.green() - expected.green()) <= tolerance &&
                    std::abs(actual.blue() - expected.blue()) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.red() << ", " << actual.green() << ", " << actual.blue()
                                       << "), want (" << expected.red() << ", " << expected.green() << ", "
                                       << expected.blue() << ") within " << tolerance;
}

// An unweighted sum from 0 for black to 765 for white.
inline int luminance(QColor color) { return color.red() + color.green() + color.blue(); }

}  // namespace lumivane::chrome_test
