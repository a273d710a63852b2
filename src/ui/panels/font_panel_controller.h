#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QFontDialog;
class QListView;

namespace lumivane {

// Bridges the desktop's font dialog to the sign's font. The dialog stays open beside the
// other windows, and each face the user picks in it is reported by its PostScript name, which
// the sign stores as "device:" + name. Main thread only.
class FontPanelController : public QObject {
  Q_OBJECT
 public:
  // The point size the dialog opens at; the size is not part of a font identifier.
  static constexpr int kPanelPointSize = 12;

  explicit FontPanelController(QObject* parent = nullptr);
  ~FontPanelController() override;

  // Called with the PostScript name of every face the user picks; does nothing until set.
  std::function<void(const QString& postScriptName)> onPick = [](const QString&) {};

  // The font shown as selected in the dialog.
  const QFont& currentFont() const { return currentFont_; }

  // Opens the dialog on the sign's font: the device face it names when that face is
  // installed, the heavy interface font otherwise (system, catalogue or missing faces).
  void show(const QString& fontId);

  // A font the dialog reports: it becomes the current font and its face's PostScript name
  // goes to onPick. Ignored when no installed face matches it.
  void changeFont(const QFont& font);

  // The dialog's lists of families and of one family's styles (none before the dialog is made).
  QListView* familyList() const { return familyList_; }
  QListView* styleList() const { return styleList_; }

  // The dialog, made on first use.
  QFontDialog* panel();

 private:
  void selectRegularStyle();
  // The dialog reports every step of one choice (a family with whichever style it lands on
  // first, then the style chosen for it); only where the choice ends is a pick.
  void schedulePick(const QFont& font);

  QFont currentFont_;
  std::unique_ptr<QFontDialog> panel_;
  QListView* familyList_ = nullptr;
  QListView* styleList_ = nullptr;
  bool showingFont_ = false;
  bool pickScheduled_ = false;
  QFont pendingPick_;
};

}  // namespace lumivane
