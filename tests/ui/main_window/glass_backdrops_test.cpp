/*
 * Checks the picture a glass column takes from the board beneath it, by brightness and by
 * identity. One test waits until scrolling text lights a backdrop and then looks for that light in
 * a grab of the screen; the other pauses the board and expects the backdrop to stay the same
 * image.
 */
#include "ui/main_window/glass_backdrops.h"
#include "main_window_fixture.h"

#include "board_view/board_view.h"
#include "board_view/sign_field.h"
#include "ui/main_window/floating_column.h"
#include "ui/main_window/glass_panel.h"

#include <QScreen>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::waitUntil;

// The brightest grey level of an image, 0...255.
int brightest(const QImage& image) {
  // Starting at 0 gives an image without pixels the result 0, since neither loop then runs.
  int best = 0;
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x) best = std::max<int>(best, row[x]);
  }
  return best;
}

class GlassBackdropsTest : public testing::MainWindowTest {};

// The columns are glass: lit LED cells passing beneath one show through it.
TEST_F(GlassBackdropsTest, LitCellsBeneathAColumnShowThroughIt) {
  shared().model.submit(QStringLiteral("WWWWWWWWWWWW"));
  showActive();
  MainWindow& w = window();
  auto* library = static_cast<GlassPanel*>(w.libraryColumn());
  auto* inspector = static_cast<GlassPanel*>(w.inspectorColumn());
  ASSERT_TRUE(waitUntil([&] { return !library->backdrop().isNull() && !inspector->backdrop().isNull(); }))
      << "no backdrop was read from the board";
  // The text moves, so at a given moment it may lie under either column; one lit backdrop is
  // enough.
  ASSERT_TRUE(waitUntil([&] { return brightest(library->backdrop()) > 160 || brightest(inspector->backdrop()) > 160; }))
      << "the scrolling text never lit the glass";

  // What the window system shows inside the columns is brighter than the tint alone.
  const QImage screen = w.screen()->grabWindow(0).toImage();
  int lit = 0;
  for (GlassPanel* panel : {library, inspector}) {
    // The grab is in device pixels while widgets measure in logical ones. At a ratio of 2, a panel
    // at (8, 48) of 252 by 600 is cut out at (16, 96) with 504 by 1200.
    const QRect onScreen(panel->mapToGlobal(QPoint(0, 0)) * screen.devicePixelRatio(),
                         panel->size() * screen.devicePixelRatio());
    lit = std::max(lit, brightest(screen.copy(onScreen)));
  }
  EXPECT_GT(lit, 0x60);
}

TEST_F(GlassBackdropsTest, AStillBoardGivesAPanelNoNewBackdropOnceRead) {
  shared().model.submit(QStringLiteral("Hi"));
  shared().transport.setPaused(true);
  showActive();
  auto* library = static_cast<GlassPanel*>(window().libraryColumn());
  ASSERT_TRUE(waitUntil([&] { return !library->backdrop().isNull(); }));
  // The key changes when the image is replaced or altered, so an equal key after presenting again
  // shows that the panel kept its picture.
  const qint64 key = library->backdrop().cacheKey();
  BoardView& board = window().signField()->boardView();
  board.presentAgain();
  testing::settle();
  EXPECT_EQ(library->backdrop().cacheKey(), key) << "nothing changed beneath the panel, so it keeps its picture";
}

}  // namespace
}  // namespace lumivane
