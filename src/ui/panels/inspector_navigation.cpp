/*
 * Shows the tab set of the pane that the pane state names and follows its changes. Each pane's
 * page enum is turned into raw-value strings for PaneTabs, with lambdas that read and write the
 * pane state. Every didChange reaches navigationChanged, which compares the state with the pane
 * and page last shown: another pane gets a new PaneTabs, another page of the same pane only a
 * refresh. The lambdas hold the pane state by reference, so it must outlive the tab sets.
 */
#include "ui/panels/inspector_navigation.h"

#include "model/sign/label_text.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/pane_tabs.h"

#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;
constexpr int kHeaderPadding = 12;

// In each of these tables, title i belongs to case i of the page enum, so reordering the enum
// means reordering its table. The macro only marks the text for translation; pageOptions looks it
// up at run time, under the same context name.
constexpr LabelText kFormatTitles[] = {
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Text", "Format pane tab"),
    QT_TRANSLATE_NOOP3("InspectorNavigation", "LED", "Format pane tab"),
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Motion", "Format pane tab"),
};
constexpr LabelText kContentTitles[] = {
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Clock", "Clock & QR pane tab"),
    QT_TRANSLATE_NOOP3("InspectorNavigation", "QR Code", "Clock & QR pane tab"),
};
constexpr LabelText kSurfacesTitles[] = {
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Screens", "Display Destinations pane tab"),
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Meeting", "Display Destinations pane tab"),
};
constexpr LabelText kRemoteTitles[] = {
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Audience", "Participation & Remote pane tab"),
    QT_TRANSLATE_NOOP3("InspectorNavigation", "Admin Controls", "Participation & Remote pane tab"),
};

// Every page of E in order, with the titles of `titles` (one per case, in case order).
template <class E, std::size_t N>
PaneOptions pageOptions(const LabelText (&titles)[N]) {
  // A page added without a title, or the reverse, stops the build. Only the number is checked, not
  // the order.
  static_assert(allCases<E>().size() == N);
  PaneOptions options;
  for (E page : allCases<E>()) {
    // The raw value identifies the option and the translated title is its text; selection and
    // setSelection below use the same raw values.
    options.emplace_back(QString::fromLatin1(rawValue(page)),
                         titles[caseIndex(page)].translated("InspectorNavigation"));
  }
  return options;
}

// The tab inputs of a pane whose page property has type E.
template <class E, std::size_t N>
PaneTabs::Inputs pageInputs(Pane pane, const LabelText (&titles)[N], std::function<E()> read,
                            std::function<void(E)> write) {
  PaneTabs::Inputs inputs;
  inputs.title = title(pane);
  inputs.options = pageOptions<E>(titles);
  // Reads the state at each call, so the tabs get the current page and not the one from when they
  // were built.
  inputs.selection = [read] { return QString::fromLatin1(rawValue(read())); };
  inputs.setSelection = [write](const QString& value) {
    // A string that matches no case of E is dropped and the state stays as it was.
    if (const std::optional<E> page = fromRawValue<E>(value.toStdString())) write(*page);
  };
  inputs.headerPadding = kHeaderPadding;
  return inputs;
}

// Builds inputs for the pane that is current at the call. They stay bound to that pane's page
// property, which is why a pane change needs a new tab set. Pane::remote leaves the switch for the
// return at the end.
PaneTabs::Inputs paneInputs(PaneState& state) {
  switch (state.page()) {
    case Pane::appearance:
      return pageInputs<FormatPage>(
          Pane::appearance, kFormatTitles, [&state] { return state.format(); },
          [&state](FormatPage page) { state.setFormat(page); });
    case Pane::content:
      return pageInputs<ContentPage>(
          Pane::content, kContentTitles, [&state] { return state.content(); },
          [&state](ContentPage page) { state.setContent(page); });
    case Pane::surfaces:
      return pageInputs<SurfacesPage>(
          Pane::surfaces, kSurfacesTitles, [&state] { return state.surfaces(); },
          [&state](SurfacesPage page) { state.setSurfaces(page); });
    case Pane::remote:
      break;
  }
  return pageInputs<RemotePage>(
      Pane::remote, kRemoteTitles, [&state] { return state.remote(); },
      [&state](RemotePage page) { state.setRemote(page); });
}

}  // namespace

InspectorNavigation::InspectorNavigation(PaneState& navigation, std::function<QWidget*()> content, QWidget* parent)
    : QWidget(parent), navigation_(navigation), content_(std::move(content)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  // Needs the layout made above, and sets shownPane_ and shownPage_, which navigationChanged
  // compares against.
  replaceTabs();
  connect(&navigation_, &PaneState::didChange, this, &InspectorNavigation::navigationChanged);
}

// Gives the raw value of the current pane's page only, so a page change in another pane leaves it
// the same. It does not say which pane it belongs to; navigationChanged therefore compares the
// pane first.
QString InspectorNavigation::currentPage() const {
  switch (navigation_.page()) {
    case Pane::appearance:
      return QString::fromLatin1(rawValue(navigation_.format()));
    case Pane::content:
      return QString::fromLatin1(rawValue(navigation_.content()));
    case Pane::surfaces:
      return QString::fromLatin1(rawValue(navigation_.surfaces()));
    case Pane::remote:
      break;
  }
  return QString::fromLatin1(rawValue(navigation_.remote()));
}

// The pane state announces every assignment, also of the library and of other panes' pages;
// only a change of what this column shows rebuilds anything.
void InspectorNavigation::navigationChanged() {
  if (navigation_.page() != shownPane_) {
    replaceTabs();
  } else if (currentPage() != shownPage_) {
    // Recorded before the refresh, so an announcement arriving during it would find nothing
    // changed.
    shownPage_ = currentPage();
    tabs_->refresh();
  }
}

void InspectorNavigation::replaceTabs() {
  // There is no old tab set on the first call, from the constructor.
  if (tabs_) {
    // Deleted later: the change may come from a handler inside the old tab set.
    tabs_->hide();
    // Leaves the layout at once, so the new set takes its place while the old one waits for the
    // event loop to delete it.
    layout()->removeWidget(tabs_);
    tabs_->deleteLater();
  }
  shownPane_ = navigation_.page();
  shownPage_ = currentPage();
  PaneTabs::Inputs inputs = paneInputs(navigation_);
  // Copied, not moved: the next pane change needs content_ again.
  inputs.content = content_;
  tabs_ = new PaneTabs(std::move(inputs), this);
  layout()->addWidget(tabs_);
  tabs_->refresh();
}

}  // namespace lumivane
