/*
 * Drives the saved-sign list through its drag handlers, synthetic mouse and key events and menu
 * actions, then checks the order in memory, the stored bytes, the model's roles and grabbed
 * pixels. Two fixtures share the scheme: SetUp fills the saved signs, opens the saved page and
 * shows the library, and small helpers work from a row index. One saves four signs, so rows 0 to 3
 * read A, B, C, D; the other writes ten thousand into the defaults before a relaunch. settle()
 * stands between an action and checks that need the view to have caught up.
 */
#include "ui/library/saved_sign_list_view.h"

#include "library_fixture.h"
#include "platform/gpu/submission_gate.h"
#include "ui/library/saved_sign_list_model.h"
#include "ui/library/saved_sign_previews.h"
#include "ui/library/saved_sign_row_layout.h"
#include "ui/library/saved_signs_page.h"
#include "ui/library/sign_reorder.h"
#include "ui/panels/scroll_document.h"
#include "ui/thumbnails/board_preview_painting.h"
#include "ui/thumbnails/thumbnail_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using testing::LibraryTest;

// Some helpers are public because the case tables hold lambdas taking a SavedSignListViewTest&. A
// TEST_F body belongs to a derived class, which may not reach a protected member such as id()
// through a reference to its base.
class SavedSignListViewTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // Each save goes to the front of the list, so saving D first and A last leaves rows 0 to 3 as
    // A, B, C, D, the order the tests start from.
    saveMessages({"D", "C", "B", "A"});
    libraryOn(LibraryPage::saved);
    library().show();
    settle();
  }

  SavedSignListView& list() { return *library().savedPage()->list(); }
  SavedSignListModel& model() { return library().savedPage()->model(); }
  QPoint centreOf(int row) { return list().rowRect(row).center(); }

 public:
  QUuid id(int index) const { return objects->saved.signs().at(static_cast<std::size_t>(index)).id; }

  // A drag carrying `text` enters the list over the row at `index`, as the window system would
  // deliver it.
  void dragEnter(int index, const QString& text) {
    QMimeData carried;
    carried.setText(text);
    QDragEnterEvent event(centreOf(index), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    list().handleDragEnter(event);
    // Acceptance is expected for foreign text too: the cases that must move nothing also come
    // through here, so a refused reorder shows in the order of the signs, not in the event.
    EXPECT_TRUE(event.isAccepted());
    settle();
  }
  // The same drag moves on over the row at `index`.
  void dragMove(int index, const QString& text) {
    QMimeData carried;
    carried.setText(text);
    QDragMoveEvent event(centreOf(index), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    list().handleDragMove(event);
    EXPECT_TRUE(event.isAccepted());
    settle();
  }
  void drop(int index) {
    QMimeData carried;
    // The text names no sign: rows move while the drag passes over them, so the drop need not
    // identify one. What the caller checks afterwards is that the drag has ended.
    carried.setText(QStringLiteral("whatever"));
    QDropEvent event(QPointF(centreOf(index)), Qt::MoveAction, &carried, Qt::LeftButton, Qt::NoModifier);
    list().handleDrop(event);
    EXPECT_TRUE(event.isAccepted());
    settle();
  }
  static QString text(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

 protected:
  void hover(const QPoint& point) {
    QMouseEvent move(QEvent::MouseMove, point, list().viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(list().viewport(), &move);
  }
  QStringList storedMessages() const {
    QStringList result;
    const auto stored = decodeSavedSigns(defaults->bytes(SavedSigns::kDefaultsKey).value_or(QByteArray()));
    // A partly readable list counts as unreadable as well. The marker equals no message used here,
    // so a comparison fails with a telling text instead of passing on the signs that did decode.
    if (!stored || stored->unreadable > 0) return {"<unreadable>"};
    for (const SavedSign& sign : stored->signs) result << sign.message;
    return result;
  }
};

TEST_F(SavedSignListViewTest, ASignDraggedOverRowsMovesThereAndEachOrderIsStored) {
  const QUuid first = id(0);
  library().beginDrag(first);
  EXPECT_EQ(text(first).size(), 36);
  // A leaves index 0 and goes in at index 2 of what remains: B, C, D becomes B, C, A, D. The
  // dragged sign takes the index of the row it is over, so going down it lands below that row's
  // sign.
  dragEnter(2, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"B", "C", "A", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());
  // The row under the pointer is now the dragged sign's own: moving over it moves nothing.
  dragMove(2, text(first));
  EXPECT_EQ(model().signAt(2)->id, first);
  EXPECT_EQ(savedMessages(), QStringList({"B", "C", "A", "D"}));

  dragMove(0, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());

  drop(0);
  EXPECT_EQ(library().draggedSignID(), std::nullopt);
}

TEST_F(SavedSignListViewTest, OnlyADragOfAnotherSignOfThisListReorders) {
  struct Case {
    const char* name;
    std::optional<int> dragged;  // the sign whose drag started here, if any
    int over;
    std::function<QString(SavedSignListViewTest&)> carried;
  };
  // A move needs a drag begun in the library and a text that is the dragged sign's own identifier.
  // The second case has no drag, the last two have the wrong text. Had A been let through over row
  // 2, the order would read B, C, A, D.
  const Case cases[] = {
      {"own row", 1, 1, [](SavedSignListViewTest& t) { return text(t.id(1)); }},
      {"text from elsewhere", std::nullopt, 2, [](SavedSignListViewTest& t) { return text(t.id(0)); }},
      {"other text during a drag", 0, 2, [](SavedSignListViewTest&) { return QStringLiteral("Hello"); }},
      {"another sign's identifier", 0, 2, [](SavedSignListViewTest& t) { return text(t.id(3)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the drag left by the previous case; without this the case with no drag of its own would
    // inherit sign 1 as the dragged one.
    library().endDrag();
    if (c.dragged) library().beginDrag(id(*c.dragged));
    dragEnter(c.over, c.carried(*this));
    EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));
  }

  // A sign deleted during its drag moves nothing.
  const QUuid gone = id(0);
  library().beginDrag(gone);
  objects->saved.remove(gone);
  settle();
  dragEnter(1, text(gone));
  EXPECT_EQ(savedMessages(), QStringList({"B", "C", "D"}));
}

TEST_F(SavedSignListViewTest, ADragEndedOutsideTheRowsIsForgotten) {
  const QUuid first = id(0);
  library().beginDrag(first);
  dragEnter(1, text(first));
  EXPECT_EQ(savedMessages(), QStringList({"B", "A", "C", "D"}));
  library().endDrag();  // released over the board, say: the moves stay
  EXPECT_EQ(library().draggedSignID(), std::nullopt);

  // Plain text later dragged in carrying that identifier moves nothing.
  dragEnter(3, text(first));
  // Had the old identifier still counted, A would have gone from index 1 to 3 and the order would
  // read B, C, D, A.
  EXPECT_EQ(savedMessages(), QStringList({"B", "A", "C", "D"}));
  EXPECT_EQ(storedMessages(), savedMessages());
}

TEST_F(SavedSignListViewTest, AClickOnARowAppliesItsSignAndAPressReleasedElsewhereDoesNot) {
  QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(2));
  settle();
  EXPECT_EQ(objects->model.message(), "C");
  EXPECT_EQ(objects->saved.lastAppliedID(), id(2));

  // Applying on press would put B on the board, applying on release A. The message stays C from
  // the click before, so neither happened. The offset keeps both points inside their rows, near
  // the top left corner.
  QTest::mousePress(list().viewport(), Qt::LeftButton, Qt::NoModifier, list().rowRect(1).topLeft() + QPoint(4, 2));
  QTest::mouseRelease(list().viewport(), Qt::LeftButton, Qt::NoModifier, list().rowRect(0).topLeft() + QPoint(4, 2));
  settle();
  EXPECT_EQ(objects->model.message(), "C");

  // The keyboard applies the focused row.
  list().setCurrentIndex(model().index(3));
  // The key goes straight to the list widget. The row it acts on is the current index, set to 3
  // just before, not the applied sign C at row 2.
  QTest::keyClick(&list(), Qt::Key_Return);
  settle();
  EXPECT_EQ(objects->model.message(), "D");
}

TEST_F(SavedSignListViewTest, TheDeleteButtonShowsOnHoverAndItAndTheContextMenuAskFirst) {
  // One button serves the whole view: it is hidden until the pointer is over a row and is then
  // placed there, which is why its geometry is compared with the layout of row 1.
  QToolButton* button = list().deleteButton();
  EXPECT_TRUE(button->isHidden());
  EXPECT_EQ(button->toolTip(), "Delete");
  EXPECT_EQ(button->accessibleName(), "Delete");

  hover(centreOf(1));
  EXPECT_FALSE(button->isHidden());
  const QRect preview = SavedSignRowLayout(list().rowRect(1), SavedSignRowFonts(list().font()), false).preview;
  EXPECT_TRUE(preview.contains(button->geometry())) << "the button stands in the hovered row's preview";
  button->click();
  ASSERT_NE(library().confirmation(), nullptr);
  EXPECT_EQ(library().pendingDelete()->message, "B");
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "C", "D"}));
  answerConfirmation(QStringLiteral("Cancel"));

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(list().viewport(), &leave);
  EXPECT_TRUE(button->isHidden());

  // The test owns the menu as an object and triggers its action directly, so no menu has to be
  // popped up and closed again.
  std::unique_ptr<QMenu> menu = list().contextMenu(2);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions().front()->text(), "Delete");
  menu->actions().front()->trigger();
  ASSERT_NE(library().confirmation(), nullptr);
  EXPECT_EQ(library().pendingDelete()->message, "C");
  answerConfirmation(QStringLiteral("Delete"));
  EXPECT_EQ(savedMessages(), QStringList({"A", "B", "D"}));
}

TEST_F(SavedSignListViewTest, TheCurrentRowCarriesTheOutlineTheBadgeAndItsAccessibleDescription) {
  library().apply(objects->saved.signs()[2]);
  settle();
  const QImage picture = list().viewport()->grab().toImage();
  const QColor accent = previewAccentColor(list().palette());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list());
  ASSERT_NE(accessible, nullptr);
  ASSERT_EQ(accessible->childCount(), 4);
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    const bool current = index == 2;
    const SavedSign& sign = *model().signAt(index);
    EXPECT_EQ(model().index(index).data(SavedSignListModel::CurrentRole).toBool(), current);
    EXPECT_EQ(accessible->child(index)->text(QAccessible::Name), sign.displayTitle());
    EXPECT_EQ(accessible->child(index)->text(QAccessible::Description),
              current ? sign.summary() + ", Applied" : sign.summary());

    // The outline's left edge, half-way down the preview: the accent 2 px wide only when current.
    const QRect preview = SavedSignRowLayout(list().rowRect(index), SavedSignRowFonts(list().font()), false).preview;
    const QPoint edge(preview.left() + 1, preview.center().y());
    // The rectangle is in logical pixels and the grabbed image in device pixels: at a ratio of 2,
    // the point (11, 40) is read at (22, 80).
    const QColor pixel = picture.pixelColor(edge * picture.devicePixelRatio());
    EXPECT_EQ(pixel.rgb() == accent.rgb(), current) << pixel.name().toStdString();
  }
  EXPECT_EQ(objects->model.message(), "C");
}

// The row the keyboard is on is ringed, apart from the applied one's outline: Return applies it.
TEST_F(SavedSignListViewTest, TheRowTheKeyboardIsOnIsRinged) {
  library().apply(objects->saved.signs()[2]);
  list().setFocus(Qt::TabFocusReason);
  list().setCurrentIndex(model().index(1));
  settle();
  if (!list().hasFocus()) GTEST_SKIP() << "the window cannot take the keyboard here";
  const QImage picture = list().viewport()->grab().toImage();
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    const QRect row = list().rowRect(index);
    // The ring is looked for at the edge of the whole row, not of the preview. Row 2 must read
    // dark there, with a lightness of 150 or less, although its sign is applied.
    const QPoint edge(row.left() + 1, row.center().y());
    const QColor pixel = picture.pixelColor(edge * picture.devicePixelRatio());
    EXPECT_EQ(pixel.lightness() > 150, index == 1) << pixel.name().toStdString();
  }
}

// Compares two sources of geometry: visualRect() is where the view lays out an item, while
// rowRect() and rowAt() map rows to points and back. If they drifted apart, a click could act on a
// row other than the one seen there.
TEST_F(SavedSignListViewTest, RowsArePaintedWhereTheyAreHit) {
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(list().visualRect(model().index(row)).topLeft(), list().rowRect(row).topLeft()) << row;
    EXPECT_EQ(list().visualRect(model().index(row)).height(), list().rowRect(row).height()) << row;
    EXPECT_EQ(list().rowAt(centreOf(row)), row);
  }
  // QRect::bottomLeft() is still inside the rectangle, so one pixel lower is the first point past
  // the last row, and it belongs to no row.
  EXPECT_EQ(list().rowAt(list().rowRect(3).bottomLeft() + QPoint(0, 1)), std::nullopt);
  EXPECT_EQ(list().height(), 4 * list().rowHeight());
}

TEST_F(SavedSignListViewTest, AnOverlaySignWithoutTextIsTitledByItsOverlayAndPreviewsItsSample) {
  SavedSign sign;
  sign.message = QString();
  sign.overlayKind = DynamicOverlayKind::stopwatch;
  EXPECT_FALSE(sign.displayTitle().isEmpty());
  EXPECT_EQ(savedSignRowPreview(sign, objects->fontManager, false, false).message, "0:42");

  objects->model.submit(QStringLiteral("Clock"));
  objects->model.setOverlayKind(DynamicOverlayKind::stopwatch);
  objects->saved.saveCurrent(objects->model, objects->look);
  settle();
  EXPECT_EQ(model().index(0).data(Qt::DisplayRole).toString(), objects->saved.signs().front().displayTitle());
}

TEST_F(SavedSignListViewTest, APreviewRunsItsClockOnlyWhenTheSignMovesAndMotionIsNotReduced) {
  struct Case {
    PlaybackMode mode;
    TextEffect effect;
    bool reduceMotion;
    bool animates;
  };
  // Scrolling and blinking each count as movement, and reduced motion turns either off. A still
  // sign without an effect has nothing to run, so it is false even without that setting.
  const Case cases[] = {
      {PlaybackMode::scrolling, TextEffect::none, false, true},
      {PlaybackMode::scrolling, TextEffect::none, true, false},
      {PlaybackMode::still, TextEffect::blink, false, true},
      {PlaybackMode::still, TextEffect::blink, true, false},
      {PlaybackMode::still, TextEffect::none, false, false},
  };
  for (const Case& c : cases) {
    SavedSign sign;
    sign.playbackMode = c.mode;
    sign.textEffect = c.effect;
    EXPECT_EQ(savedSignPreviewAnimates(sign, c.reduceMotion), c.animates)
        << static_cast<int>(c.mode) << " " << static_cast<int>(c.effect) << " " << c.reduceMotion;
    EXPECT_EQ(savedSignRowPreview(sign, objects->fontManager, c.reduceMotion, false).liveShaderClock, c.animates);
  }
}

// A library of many saved signs, stored before the launch as a user's would be.
class LargeLibraryTest : public LibraryTest {
 protected:
  static constexpr int kSigns = 10000;

  void SetUp() override {
    LibraryTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
    std::vector<SavedSign> signs(kSigns);
    for (int index = 0; index < kSigns; ++index) {
      signs[static_cast<std::size_t>(index)].message = QStringLiteral("Sign %1").arg(index);
      // Set on every sign so that row 1, changed after the loop, is the single one that moves; the
      // ticking checks below depend on that.
      signs[static_cast<std::size_t>(index)].playbackMode = PlaybackMode::still;
    }
    signs[1].playbackMode = PlaybackMode::scrolling;  // the one moving row on screen
    // Written as bytes before relaunch(), so the signs are read back from storage in the vector's
    // order: row n holds Sign n, unlike signs saved one by one, which come out newest first.
    defaults->set(QString::fromLatin1(SavedSigns::kDefaultsKey), *encodeSavedSigns(signs));
    relaunch();
    ASSERT_EQ(objects->saved.signs().size(), std::size_t(kSigns));
    libraryOn(LibraryPage::saved);
    library().show();
    settle();
  }

  SavedSignListView& list() { return *library().savedPage()->list(); }
  SavedSignPreviews& previews() { return library().savedPage()->previews(); }
  QStringList onScreenMessages() {
    QStringList messages;
    for (int row : list().rowsOnScreen()) messages << objects->saved.signs()[static_cast<std::size_t>(row)].message;
    return messages;
  }
  // Waits until every row on screen has its picture.
  bool picturesArrive() {
    // The rows are asked for afresh in each pass, so this can be called again after a scroll. With
    // no rows on screen it is true at once, so callers first check that there are some.
    return testing::processUntil([&] {
      for (int row : list().rowsOnScreen()) {
        if (previews().picture(objects->saved.signs()[static_cast<std::size_t>(row)].id).isNull()) return false;
      }
      return true;
    });
  }
};

TEST_F(LargeLibraryTest, BuildsNoWidgetPerSignAndDrawsOnlyTheRowsOnScreen) {
  EXPECT_LT(library().findChildren<QWidget*>().size(), 100) << "no widget per sign";
  for (QWidget* widget : library().findChildren<QWidget*>()) {
    ASSERT_FALSE(widget->inherits("QOpenGLWidget")) << widget->metaObject()->className();
    ASSERT_FALSE(widget->testAttribute(Qt::WA_NativeWindow)) << widget->metaObject()->className();
  }
  EXPECT_FALSE(library().savedPage()->emptyHint()->isVisibleTo(&library()));
  EXPECT_EQ(list().model()->rowCount(), kSigns);

  // The first rows are on screen, a handful of the ten thousand.
  const QStringList first = onScreenMessages();
  ASSERT_FALSE(first.isEmpty());
  // Whole rows in 700 px, plus two for rows cut off at the top and bottom; with rows 70 px high,
  // say, at most 12.
  EXPECT_LE(first.size(), 700 / list().rowHeight() + 2);
  EXPECT_EQ(first.front(), "Sign 0");
  ASSERT_TRUE(picturesArrive());
  EXPECT_EQ(previews().shownCount(), first.size());
  // The moving row may be drawn repeatedly and the order of drawing is not fixed, so repeats are
  // dropped and both lists sorted before they are compared.
  QStringList drawn = objects->drawing.messages();
  drawn.removeDuplicates();
  drawn.sort();
  QStringList expected = first;
  expected.sort();
  EXPECT_EQ(drawn, expected) << "only the rows on screen are drawn";
  EXPECT_TRUE(previews().isTicking()) << "the scrolling sign's row moves";

  // Scrolled half-way down, the rows there are drawn and the first ones forgotten.
  objects->drawing.forget();
  // The recorded drawings were cleared first, so those read below come from after that point. Half
  // the maximum is far from row 1, the moving one, so the ticking has to stop as well.
  ScrollDocument* document = library().document();
  document->verticalScrollBar()->setValue(document->verticalScrollBar()->maximum() / 2);
  settle();
  const QStringList middle = onScreenMessages();
  ASSERT_FALSE(middle.isEmpty());
  EXPECT_NE(middle.front(), "Sign 0");
  ASSERT_TRUE(picturesArrive());
  drawn = objects->drawing.messages();
  drawn.removeDuplicates();
  // (A frame of the moving first row may have been on its way when the list scrolled.)
  for (const QString& message : drawn) {
    EXPECT_TRUE(middle.contains(message) || first.contains(message)) << message.toStdString();
  }
  for (const QString& message : middle) EXPECT_TRUE(drawn.contains(message)) << message.toStdString();
  EXPECT_EQ(previews().shownCount(), middle.size());
  EXPECT_FALSE(previews().isShown(objects->saved.signs()[0].id));
  EXPECT_FALSE(previews().isTicking()) << "no moving row on screen";

  // A hidden library holds no previews.
  library().hide();
  settle();
  EXPECT_EQ(previews().shownCount(), 0);
}

TEST_F(LargeLibraryTest, ApplyingAndDeletingKeepTheirPlaceInALongList) {
  const QUuid last = objects->saved.signs().back().id;
  library().apply(objects->saved.signs().back());
  settle();
  EXPECT_TRUE(library().savedPage()->model().index(kSigns - 1).data(SavedSignListModel::CurrentRole).toBool());

  library().confirmDelete(objects->saved.signs()[5000]);
  answerConfirmation(QStringLiteral("Delete"));
  EXPECT_EQ(list().model()->rowCount(), kSigns - 1);
  EXPECT_EQ(list().height(), (kSigns - 1) * list().rowHeight());
  objects->undo.undo();
  settle();
  // Finding Sign 5000 at index 5000 shows that undo put it back in its place, not at the front or
  // the end. The rows after it moved up by one and back again, and the applied mark has to stay
  // with the last sign throughout.
  EXPECT_EQ(objects->saved.signs()[5000].message, "Sign 5000");
  EXPECT_TRUE(library().savedPage()->model().index(kSigns - 1).data(SavedSignListModel::CurrentRole).toBool());
  EXPECT_EQ(objects->saved.signs().back().id, last);
}

}  // namespace
}  // namespace lumivane
