#include "ui/remote_panels/password_status_label.h"

#include "platform/bundle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include <optional>

namespace lumivane {
namespace {

constexpr int kIconSide = 14;

// The theme's icon called `name`; where the theme lacks it, the application's drawing `drawing`.
QIcon lockIcon(const QString& name, const QString& drawing) {
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  const std::optional<QString> path = Bundle::resourcePath(drawing, QStringLiteral("svg"), QStringLiteral("Icons"));
  return path ? QIcon(*path) : QIcon();
}

}  // namespace

PasswordStatusLabel::PasswordStatusLabel(QWidget* parent)
    : QWidget(parent), icon_(new QLabel(this)), text_(new QLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(icon_);
  text_->setWordWrap(true);
  layout->addWidget(text_, 1);
  setPassword(QString());
}

void PasswordStatusLabel::setPassword(const QString& password) {
  const bool guarded = !password.isEmpty();
  text_->setText(guarded ? tr("Password Required") : tr("No Password"));
  iconName_ = guarded ? QStringLiteral("changes-prevent") : QStringLiteral("changes-allow");
  // The closed lock's drawing is the one the tray's control page caption already uses.
  const QIcon icon = lockIcon(iconName_, guarded ? QStringLiteral("system-lock-screen") : iconName_);
  icon_->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(kIconSide, kIconSide));
  icon_->setVisible(!icon.isNull());
}

}  // namespace lumivane
