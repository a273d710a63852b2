#pragma once

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace lumivane {

class RecentMessages;

// A recent message as a one-line button: the clock symbol and the text, cut with an ellipsis
// where the column ends. Its context menu saves the message under the current look or deletes
// it from the list.
class RecentMessageButton : public QPushButton {
  Q_OBJECT
 public:
  RecentMessageButton(const QString& message, QWidget* parent = nullptr);

  const QString& message() const { return message_; }
  QAction* saveAction() const { return saveAction_; }
  QAction* deleteAction() const { return deleteAction_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();

  QString message_;
  QAction* saveAction_;
  QAction* deleteAction_;
};

// The library's History page: its header and caption, the first five recent messages (all of
// them once expanded), "Show More" or "Show Less" where they change what is shown, and
// "Clear Recent Messages". Main thread only.
class RecentMessagesPage : public QWidget {
  Q_OBJECT
 public:
  // Shown before the list is expanded.
  static constexpr int kCollapsedCount = 5;

  struct Inputs {
    RecentMessages& recents;
    std::function<bool()> expandedAll;
    std::function<void(bool)> setExpandedAll;
    // A click on a message, and its context menu's two commands.
    std::function<void(const QString&)> show;
    std::function<void(const QString&)> save;
    std::function<void(const QString&)> remove;
    std::function<void()> confirmClear;
  };

  explicit RecentMessagesPage(Inputs inputs, QWidget* parent = nullptr);

  // Builds the message rows and the buttons under them again from the list.
  void rebuild();

  const std::vector<RecentMessageButton*>& messageButtons() const { return buttons_; }
  // "Show More" or "Show Less", or none.
  QPushButton* expansionButton() const { return expansionButton_; }
  QPushButton* clearButton() const { return clearButton_; }

 private:
  Inputs inputs_;
  QVBoxLayout* rowsLayout_;
  std::vector<RecentMessageButton*> buttons_;
  QPushButton* expansionButton_ = nullptr;
  QPushButton* clearButton_;
};

}  // namespace lumivane
