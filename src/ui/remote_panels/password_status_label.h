#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace lumivane {

// Whether a password guards a page: "No Password" beside an open lock, or "Password Required"
// beside a closed one. The lock comes from the desktop theme, else from the application's own
// drawings; without either the text stands alone. Main thread only.
class PasswordStatusLabel : public QWidget {
  Q_OBJECT
 public:
  explicit PasswordStatusLabel(QWidget* parent = nullptr);

  // Any password that is not empty guards the page, one made only of spaces included.
  void setPassword(const QString& password);

  QLabel* textLabel() const { return text_; }
  // Hidden when neither the theme nor the application has the lock.
  QLabel* iconLabel() const { return icon_; }
  // The theme name of the lock shown: "changes-allow" (open) or "changes-prevent" (closed).
  const QString& iconName() const { return iconName_; }

 private:
  QLabel* icon_;
  QLabel* text_;
  QString iconName_;
};

}  // namespace lumivane
