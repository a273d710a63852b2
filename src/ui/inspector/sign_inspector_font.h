#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumivane {

class InstalledFonts;
class SignModel;
class FontPanelController;

// The sign inspector's font block: the title "Font", the sign's font by name (drawn in that
// face when it is an installed device face) with "Choose…", which opens the font dialog on it,
// and, while the sign has another font than the system one, "Back to System Font".
// Keeps no state: refresh() shows the model's font. Main thread only.
class SignInspectorFont : public QWidget {
  Q_OBJECT
 public:
  // The point size a device face's name is drawn at.
  static constexpr int kNamePointSize = 13;

  SignInspectorFont(SignModel& model, InstalledFonts& fontManager, FontPanelController& fontPanel,
                    QWidget* parent = nullptr);

  void refresh();

  QLabel* nameLabel() const { return name_; }
  QPushButton* chooseButton() const { return choose_; }
  QPushButton* systemFontButton() const { return systemFont_; }

 private:
  SignModel& model_;
  InstalledFonts& fontManager_;
  QLabel* name_;
  QPushButton* choose_;
  QPushButton* systemFont_;
  QString shownFontId_;
};

}  // namespace lumivane
