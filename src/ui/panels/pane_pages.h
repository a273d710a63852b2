#pragma once

#include "model/json/raw_enum.h"

#include <QString>

// The panes of the main window's inspector and the pages chosen inside the library and each
// pane, stored in the settings by case name.

namespace lumivane {

enum class Pane { appearance, content, surfaces, remote };
enum class LibraryPage { saved, recent, templates };
enum class FormatPage { text, led, motion };
enum class ContentPage { time, qr };
enum class SurfacesPage { screens, meeting };
enum class RemotePage { audience, administrator };

template <>
struct RawEnumCases<Pane> {
  using E = Pane;
  static constexpr std::array cases = {std::pair{E::appearance, "appearance"}, std::pair{E::content, "content"},
                                       std::pair{E::surfaces, "surfaces"}, std::pair{E::remote, "remote"}};
};

template <>
struct RawEnumCases<LibraryPage> {
  using E = LibraryPage;
  static constexpr std::array cases = {std::pair{E::saved, "saved"}, std::pair{E::recent, "recent"},
                                       std::pair{E::templates, "templates"}};
};

template <>
struct RawEnumCases<FormatPage> {
  using E = FormatPage;
  static constexpr std::array cases = {std::pair{E::text, "text"}, std::pair{E::led, "led"},
                                       std::pair{E::motion, "motion"}};
};

template <>
struct RawEnumCases<ContentPage> {
  using E = ContentPage;
  static constexpr std::array cases = {std::pair{E::time, "time"}, std::pair{E::qr, "qr"}};
};

template <>
struct RawEnumCases<SurfacesPage> {
  using E = SurfacesPage;
  static constexpr std::array cases = {std::pair{E::screens, "screens"}, std::pair{E::meeting, "meeting"}};
};

template <>
struct RawEnumCases<RemotePage> {
  using E = RemotePage;
  static constexpr std::array cases = {std::pair{E::audience, "audience"},
                                       std::pair{E::administrator, "administrator"}};
};

// The localised name of a pane in the View menu, tooltips and the inspector header.
QString title(Pane pane);
// The localised text of a pane's toolbar button.
QString shortTitle(Pane pane);

}  // namespace lumivane
