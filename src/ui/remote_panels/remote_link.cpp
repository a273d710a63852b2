/*
 * Shows an address with buttons that copy it or open it, and fits itself to narrow panels. Each
 * resize compares the width with what the two buttons need side by side and turns their layout
 * when the answer changes. The minimum width is reported for the stacked form, which is what lets
 * a parent shrink the link far enough for stacking to happen.
 */
#include "ui/remote_panels/remote_link.h"

#include "ui/remote_panels/address_text.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

RemoteLink::RemoteLink(const QString& address, QWidget* parent)
    : QWidget(parent), openURL([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The row of buttons would otherwise hold the link at least as wide as both together.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->setSpacing(kSpacing);

  text_ = new AddressText(this);
  // A little smaller than the text around it; a text view's own default font can be another.
  QFont callout = font();
  // A 10 point font becomes 9.5 points.
  callout.setPointSizeF(callout.pointSizeF() * 0.95);
  text_->setFont(callout);
  layout->addWidget(text_);

  buttons_ = new QBoxLayout(QBoxLayout::LeftToRight);
  buttons_->setSpacing(kSpacing);
  copy_ = new QPushButton(tr("Copy Address"), this);
  open_ = new QPushButton(tr("Open in Browser"), this);
  connect(copy_, &QPushButton::clicked, this, &RemoteLink::copyAddress);
  connect(open_, &QPushButton::clicked, this, &RemoteLink::openInBrowser);
  buttons_->addWidget(copy_, 0, Qt::AlignLeading);
  buttons_->addWidget(open_, 0, Qt::AlignLeading);
  buttons_->addStretch();
  layout->addLayout(buttons_);

  // This comes after text_ is made, because setAddress writes to it.
  setAddress(address);
}

void RemoteLink::setAddress(const QString& address) {
  address_ = address;
  text_->setAddress(address);
}

void RemoteLink::copyAddress() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(address_);
}

void RemoteLink::openInBrowser() {
  const QUrl url(address_, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return;
  const QString scheme = url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return;
  // Calling an empty std::function throws, so a cleared openURL does nothing instead.
  if (openURL) openURL(url);
}

QSize RemoteLink::minimumSizeHint() const {
  // With buttons 110 and 130 wide this gives 130, where a row would need 110 + 8 + 130 = 248. The
  // address text can still raise the result.
  const int buttons = std::max(copy_->sizeHint().width(), open_->sizeHint().width());
  return {std::max(buttons, text_->minimumSizeHint().width()), QWidget::minimumSizeHint().height()};
}

bool RemoteLink::buttonsStacked() const { return buttons_->direction() == QBoxLayout::TopToBottom; }

void RemoteLink::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrangeButtons();
}

void RemoteLink::arrangeButtons() {
  const int rowWidth = copy_->sizeHint().width() + kSpacing + open_->sizeHint().width();
  // For those widths the row stands at 248 and stacks at 247.
  const QBoxLayout::Direction wanted = rowWidth <= width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  // updateGeometry asks the parent to lay out again, which can resize this widget and lead back
  // here; returning when nothing changes ends that round.
  if (buttons_->direction() == wanted) return;
  buttons_->setDirection(wanted);
  updateGeometry();
}

}  // namespace lumivane
