/*
 * Builds the row of one display once and leaves everything that depends on its state to setRow,
 * which serves the first fill and later updates alike. A choice in the picker goes out through the
 * callback with the display number, while the subtitle stays as it is until setRow is called
 * again.
 */
#include "ui/inspector/display_role_row.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

// A role's place in kAllDisplayRoles is also its picker index, because the picker is filled in
// that order.
int indexOf(DisplayRole role) {
  return static_cast<int>(std::ranges::find(kAllDisplayRoles, role) - kAllDisplayRoles.begin());
}

}  // namespace

DisplayRoleRow::DisplayRoleRow(const SignWindows::ScreenRow& row, DisplayRole role,
                               std::function<void(DisplayRole, std::uint32_t)> pick, QWidget* parent)
    : QWidget(parent), display_(row.id) {
  setObjectName(QStringLiteral("display-%1").arg(row.id));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  name_ = new QLabel(this);
  name_->setTextFormat(Qt::PlainText);
  QFont headline = name_->font();
  headline.setWeight(QFont::DemiBold);
  name_->setFont(headline);
  layout->addWidget(name_);

  subtitle_ = new QLabel(this);
  subtitle_->setProperty("secondary", true);
  layout->addWidget(subtitle_);

  picker_ = new QComboBox(this);
  for (DisplayRole each : kAllDisplayRoles) picker_->addItem(title(each));
  layout->addWidget(picker_, 0, Qt::AlignLeading);
  // The activated signal comes from the user's choice and not from setCurrentIndex, so setRow
  // never calls pick.
  connect(picker_, &QComboBox::activated, this, [this, pick = std::move(pick)](int index) {
    if (index >= 0 && index < static_cast<int>(kAllDisplayRoles.size())) {
      pick(kAllDisplayRoles[static_cast<std::size_t>(index)], display_);
    }
  });
  setRow(row, role);
}

void DisplayRoleRow::setRow(const SignWindows::ScreenRow& row, DisplayRole role) {
  name_->setText(row.name);
  subtitle_->setText(row.present ? title(role) : tr("Not Connected"));
  picker_->setCurrentIndex(indexOf(role));
  picker_->setEnabled(row.present);
  picker_->setAccessibleName(row.name);
}

}  // namespace lumivane
