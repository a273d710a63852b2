#pragma once

#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "text/installed_fonts.h"
#include "ui/library/sign_library.h"
#include "ui/panels/pane_state.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QUndoStack>

#include <memory>

namespace lumivane::testing {

// Draws flat pictures on the renderer's worker instead of the board, noting each message drawn.
struct RecordingDrawing {
  SignThumbnailRenderer::DrawFunction function() {
    return [this](const BoardConfiguration& configuration, QSizeF, QSize pixels) -> std::optional<QImage> {
      {
        QMutexLocker locker(&mutex);
        drawn << configuration.message;
      }
      QImage image(pixels, QImage::Format_RGB32);
      image.fill(Qt::darkGreen);
      return image;
    };
  }
  QStringList messages() {
    QMutexLocker locker(&mutex);
    return drawn;
  }
  void forget() {
    QMutexLocker locker(&mutex);
    drawn.clear();
  }

  QMutex mutex;
  QStringList drawn;
};

// The objects a library shows, on one settings file, as the application builds them.
struct LibraryObjects {
  static InstalledFonts::Options fontOptions(const QString& root) {
    InstalledFonts::Options options;
    options.rootDirectory = root;
    return options;
  }

  LibraryObjects(Defaults& store, const QString& fontRoot)
      : defaults(store),
        model(store),
        look(store),
        recents(store),
        saved(store),
        fontManager(fontOptions(fontRoot)),
        qr(store),
        navigation(store),
        accessibility(store) {}

  Defaults& defaults;
  SignModel model;
  SignLook look;
  Transport transport;
  RecentMessages recents;
  SavedSigns saved;
  InstalledFonts fontManager;
  QRBoard qr;
  RecordingDrawing drawing;
  SignThumbnailRenderer thumbnails{SignThumbnailRenderer::kDefaultCacheBytes, drawing.function()};
  PaneState navigation;
  AccessibilitySettings accessibility;
  QUndoStack undo;
};

// A library over fresh objects; `relaunch` builds a new one over the same settings file.
class LibraryTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    objects = std::make_unique<LibraryObjects>(*defaults, path(QStringLiteral("fonts")));
  }

  void TearDown() override {
    library_.reset();
    objects.reset();
  }

  SignLibrary& library() {
    if (!library_) {
      library_ = std::make_unique<SignLibrary>(SignLibraryInputs{
          .model = objects->model,
          .look = objects->look,
          .transport = objects->transport,
          .recents = objects->recents,
          .saved = objects->saved,
          .fontManager = objects->fontManager,
          .qr = objects->qr,
          .thumbnails = objects->thumbnails,
          .navigation = objects->navigation,
          .accessibility = objects->accessibility,
          .defaults = *defaults,
          .undoStack = &objects->undo,
          .grid =
              [] {
                return GridLayout{60, 200, QSizeF(4, 4)};
              },
          .showQRSettings = [this] { ++qrSettingsShown; },
      });
      library_->resize(252, 700);
    }
    return *library_;
  }

  // The settings file and the shared objects stay; the library is built anew, as at a launch.
  void relaunch() {
    library_.reset();
    objects = std::make_unique<LibraryObjects>(*defaults, path(QStringLiteral("fonts")));
  }

  SignLibrary& libraryOn(LibraryPage page) {
    objects->navigation.setLibrary(page);
    SignLibrary& shown = library();
    settle();
    return shown;
  }

  // Lets the library's queued updates and deferred deletions run.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // Saves one sign per message, from a board showing it; the last one ends up first.
  void saveMessages(const QStringList& messages) {
    for (const QString& message : messages) {
      objects->model.submit(message);
      objects->saved.saveCurrent(objects->model, objects->look);
    }
  }

  QStringList savedMessages() const {
    QStringList result;
    for (const SavedSign& sign : objects->saved.signs()) result << sign.message;
    return result;
  }

  // Clicks the open confirmation's button titled `title`.
  void answerConfirmation(const QString& title) {
    QMessageBox* box = library().confirmation();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == title) {
        button->click();
        settle();
        return;
      }
    }
    FAIL() << "no button " << title.toStdString();
  }

  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<LibraryObjects> objects;
  int qrSettingsShown = 0;

 private:
  std::unique_ptr<SignLibrary> library_;
};

}  // namespace lumivane::testing
