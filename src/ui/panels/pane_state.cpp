/*
 * Loads the window's navigation from the settings at construction and writes each later assignment
 * back. All setters go through assign, which changes the field between the two change signals and
 * then stores it. The read helpers replace missing or unusable values with a default without
 * writing to the store.
 */
#include "ui/panels/pane_state.h"

#include "platform/defaults.h"

#include <type_traits>

namespace lumivane {
namespace {

// A stored string equal to a raw value of E, else `fallback`.
template <class E>
E storedPage(const Defaults& defaults, const char* key, E fallback) {
  const std::optional<QString> raw = defaults.string(QString::fromLatin1(key));
  if (!raw) return fallback;
  return fromRawValue<E>(raw->toStdString()).value_or(fallback);
}

// A stored Boolean, or a number that is exactly 0 or 1; anything else gives `fallback`.
bool storedFlag(const Defaults& defaults, const char* key, bool fallback) {
  const std::optional<Defaults::Value> value = defaults.value(QString::fromLatin1(key));
  if (!value) return fallback;
  // The value's stored type decides: an integer 1 or a double 1.0 reads as true, while 2, 0.5 or a
  // string falls through to the fallback.
  if (const bool* flag = std::get_if<bool>(&*value)) return *flag;
  if (const std::int64_t* integer = std::get_if<std::int64_t>(&*value)) {
    if (*integer == 0 || *integer == 1) return *integer == 1;
  }
  if (const double* number = std::get_if<double>(&*value)) {
    if (*number == 0 || *number == 1) return *number == 1;
  }
  return fallback;
}

}  // namespace

PaneState::PaneState(Defaults& defaults, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      page_(storedPage(defaults, kPageKey, Pane::appearance)),
      inspectorVisible_(storedFlag(defaults, kInspectorVisibleKey, true)),
      libraryVisible_(storedFlag(defaults, kLibraryVisibleKey, true)),
      library_(storedPage(defaults, kLibraryPageKey, LibraryPage::saved)),
      format_(storedPage(defaults, kFormatPageKey, FormatPage::text)),
      content_(storedPage(defaults, kContentPageKey, ContentPage::time)),
      surfaces_(storedPage(defaults, kSurfacesPageKey, SurfacesPage::screens)),
      remote_(storedPage(defaults, kRemotePageKey, RemotePage::audience)) {}

// The field changes between the signals, so a directly connected didChange handler already reads
// the new value from the getter, while the settings still hold the old one until the write below.
template <class T>
void PaneState::assign(T& field, T value, const char* key) {
  emit willChange();
  field = value;
  emit didChange();
  // Flags are stored as Booleans and pages as raw strings, the forms storedFlag and storedPage
  // read back at the next launch.
  if constexpr (std::is_same_v<T, bool>) {
    defaults_.set(QString::fromLatin1(key), value);
  } else {
    defaults_.set(QString::fromLatin1(key), QString::fromLatin1(rawValue(value)));
  }
}

void PaneState::setPage(Pane value) { assign(page_, value, kPageKey); }
void PaneState::setInspectorVisible(bool value) { assign(inspectorVisible_, value, kInspectorVisibleKey); }
void PaneState::setLibraryVisible(bool value) { assign(libraryVisible_, value, kLibraryVisibleKey); }
void PaneState::setLibrary(LibraryPage value) { assign(library_, value, kLibraryPageKey); }
void PaneState::setFormat(FormatPage value) { assign(format_, value, kFormatPageKey); }
void PaneState::setContent(ContentPage value) { assign(content_, value, kContentPageKey); }
void PaneState::setSurfaces(SurfacesPage value) { assign(surfaces_, value, kSurfacesPageKey); }
void PaneState::setRemote(RemotePage value) { assign(remote_, value, kRemotePageKey); }

void PaneState::select(Pane pane) {
  // Compared before setPage, which would make the two equal. With the content pane chosen and the
  // inspector shown, selecting content hides it; selecting remote switches the pane and keeps it
  // shown.
  if (pane == page_) {
    setInspectorVisible(!inspectorVisible_);
    return;
  }
  setPage(pane);
  // Announced and written even when the inspector is already visible, so choosing another pane
  // sends two rounds of change signals.
  setInspectorVisible(true);
}

}  // namespace lumivane
