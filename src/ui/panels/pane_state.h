#pragma once

#include "platform/observable_object.h"
#include "ui/panels/pane_pages.h"

namespace lumivane {

class Defaults;

// The main window's navigation across launches: the chosen inspector pane, whether the
// inspector and the library are shown, and the page chosen in the library and in each pane.
//
// Each property has one settings key. Reads are strict: a page is taken only from a string
// equal to one of its raw values, a flag only from a Boolean or the number 0 or 1; anything
// else (a string "false" included) gives the default and is left in the store untouched.
// Every assignment is announced and written, also one that keeps the value.
//
// Main thread only.
class PaneState : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kPageKey = "macInspectorPage";
  static constexpr const char* kInspectorVisibleKey = "macInspectorVisible";
  static constexpr const char* kLibraryVisibleKey = "macLibraryVisible";
  static constexpr const char* kLibraryPageKey = "macLibraryPage";
  static constexpr const char* kFormatPageKey = "macFormatPage";
  static constexpr const char* kContentPageKey = "macContentPage";
  static constexpr const char* kSurfacesPageKey = "macSurfacesPage";
  static constexpr const char* kRemotePageKey = "macRemotePage";

  // Reads the eight settings; writes nothing.
  explicit PaneState(Defaults& defaults, QObject* parent = nullptr);

  Pane page() const { return page_; }
  bool inspectorVisible() const { return inspectorVisible_; }
  bool libraryVisible() const { return libraryVisible_; }
  LibraryPage library() const { return library_; }
  FormatPage format() const { return format_; }
  ContentPage content() const { return content_; }
  SurfacesPage surfaces() const { return surfaces_; }
  RemotePage remote() const { return remote_; }

  void setPage(Pane value);
  void setInspectorVisible(bool value);
  void setLibraryVisible(bool value);
  void setLibrary(LibraryPage value);
  void setFormat(FormatPage value);
  void setContent(ContentPage value);
  void setSurfaces(SurfacesPage value);
  void setRemote(RemotePage value);

  // The toolbar's pane button: the chosen pane's button shows or hides the inspector; another
  // pane's button chooses that pane and shows the inspector.
  void select(Pane pane);

 private:
  template <class T>
  void assign(T& field, T value, const char* key);

  Defaults& defaults_;
  Pane page_ = Pane::appearance;
  bool inspectorVisible_ = true;
  bool libraryVisible_ = true;
  LibraryPage library_ = LibraryPage::saved;
  FormatPage format_ = FormatPage::text;
  ContentPage content_ = ContentPage::time;
  SurfacesPage surfaces_ = SurfacesPage::screens;
  RemotePage remote_ = RemotePage::audience;
};

}  // namespace lumivane
