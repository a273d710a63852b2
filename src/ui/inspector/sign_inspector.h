#pragma once

#include "ui/inspector/sign_inspector_inputs.h"
#include "ui/inspector/sign_inspector_tiles.h"

#include <QWidget>

#include <map>

class QLabel;
class QPushButton;

namespace lumivane {

class FeaturePane;
class PaneSegmentedPicker;
class PaneSwitch;
class SignInspectorFont;
class SignInspectorSection;

// The Format pane of the inspector column: the controls of one format page over the sign.
//   text:   the message with "Edit Message…", the QR colour note while the code shows, the
//           font, and the Size and Color sections;
//   LED:    the LED Shape section;
//   motion: the Motion section, then the Effect section while the sign stands still, or the
//           Direction section, the speed row and the note that effects need Still mode while it
//           scrolls; then the Mirror switch.
// Sections open and close under their "macSection." flags (open unless stored otherwise).
//
// Keeps no state: every control calls the objects' operations, and every change of the objects,
// made here or anywhere else, shows in place. The sign changes with every key typed into the
// draft, so the changes of one turn of the event loop are shown once, after it, and only move
// marks and replace previews whose board changed. Scrolls by itself, in a feature pane of its
// own. Main thread only.
class SignInspector : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kColumns = 2;   // of every tile grid but Size's
  static constexpr int kSpacing = 12;  // between the page's blocks

  explicit SignInspector(SignInspectorInputs inputs, QWidget* parent = nullptr);

  FormatPage page() const { return inputs_.page; }
  // The section on this page; none for the sections of other pages.
  SignInspectorSection* section(InspectorSectionKind kind) const;

  FeaturePane* document() const { return document_; }
  QLabel* messageLabel() const { return message_; }
  QPushButton* editMessageButton() const { return editMessage_; }
  QLabel* qrNote() const { return qrNote_; }
  SignInspectorFont* fontBlock() const { return font_; }
  QWidget* speedRow() const { return speedRow_; }
  PaneSegmentedPicker* speedPicker() const { return speedPicker_; }
  QLabel* stillModeNote() const { return stillNote_; }
  PaneSwitch* mirrorSwitch() const { return mirror_; }

 private:
  void buildTextPage(QWidget* body);
  void buildLEDPage(QWidget* body);
  void buildMotionPage(QWidget* body);
  SignInspectorSection* addSection(InspectorSectionKind kind, QWidget* body);
  void addDivider(QWidget* body);
  void scheduleRefresh();
  void refresh();

  SignInspectorInputs inputs_;
  FeaturePane* document_ = nullptr;
  std::map<InspectorSectionKind, SignInspectorSection*> sections_;
  QLabel* message_ = nullptr;
  QPushButton* editMessage_ = nullptr;
  QLabel* qrNote_ = nullptr;
  SignInspectorFont* font_ = nullptr;
  QWidget* speedRow_ = nullptr;
  PaneSegmentedPicker* speedPicker_ = nullptr;
  QLabel* stillNote_ = nullptr;
  PaneSwitch* mirror_ = nullptr;
  bool refreshPending_ = false;
};

}  // namespace lumivane
