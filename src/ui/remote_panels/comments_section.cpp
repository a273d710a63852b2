/*
 * Binds the comment controls to two shared objects, the feed and the overlay. A user's action
 * writes straight to one of them, and a didChange from either runs refresh, which reads both again
 * and sets the whole section. The constructor ends with the same refresh, so labels made with
 * empty text are filled by the one path that later updates them.
 */
#include "ui/remote_panels/comments_section.h"

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_mode.h"
#include "surfaces/comment_overlay.h"
#include "ui/panels/pane_switch.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

CommentsSection::CommentsSection(AudienceCommentFeed& feed, CommentOverlay& overlay, QWidget* parent)
    : QWidget(parent), feed_(feed), overlay_(overlay) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  layout->addWidget(headlineText(tr("Comments"), this));
  accept_ = new PaneSwitch(
      tr("Accept Comments"), [this] { return feed_.commentsEnabled(); },
      [this](bool on) { feed_.setCommentsEnabled(on); }, this);
  layout->addWidget(accept_);
  acceptedState_ = captionSecondaryText(QString(), this);
  layout->addWidget(acceptedState_);
  layout->addWidget(captionSecondaryText(tr("Off stops and clears audience comments."), this));

  auto* displayRow = new QHBoxLayout;
  displayRow->setSpacing(kSpacing);
  const QString displayTitle = tr("Comment Display");
  displayRow->addWidget(new QLabel(displayTitle, this));
  display_ = new QComboBox(this);
  display_->setAccessibleName(displayTitle);
  for (const AudienceCommentMode mode : allCases<AudienceCommentMode>()) {
    // The raw value travels with the item as its data, so finding a mode depends neither on the
    // translated title nor on the order of the items.
    display_->addItem(title(mode), QString::fromLatin1(rawValue(mode)));
  }
  // Only the user's choices are written; showing the feed's mode writes nothing.
  connect(display_, &QComboBox::activated, this, [this](int index) {
    // Data that matches no mode gives an empty result, and the feed keeps the mode it has.
    if (const auto mode = fromRawValue<AudienceCommentMode>(display_->itemData(index).toString().toStdString())) {
      feed_.setMode(*mode);
    }
  });
  displayRow->addWidget(display_);
  displayRow->addStretch();
  layout->addLayout(displayRow);

  desktopOverlay_ = new PaneSwitch(
      tr("Desktop Overlay"), [this] { return overlay_.enabled(); }, [this](bool on) { overlay_.setEnabled(on); }, this);
  desktopOverlay_->setToolTip(tr("Comments sweep the desktop itself — one transparent layer per display."));
  layout->addWidget(desktopOverlay_);
  // The desktop's own reason, as the overlay gives it.
  overlayUnavailable_ = captionSecondaryText(QString(), this);
  // A QLabel left at its default format guesses whether text is rich, so a reason that holds
  // markup would be rendered instead of shown as written.
  overlayUnavailable_->setTextFormat(Qt::PlainText);
  layout->addWidget(overlayUnavailable_);

  connect(&feed_, &ObservableObject::didChange, this, &CommentsSection::refresh);
  connect(&overlay_, &ObservableObject::didChange, this, &CommentsSection::refresh);
  refresh();
}

void CommentsSection::refresh() {
  const bool accepting = feed_.commentsEnabled();
  accept_->refresh();
  acceptedState_->setText(accepting ? tr("On") : tr("Off"));
  // setCurrentIndex does not emit activated, so this cannot loop back into setMode. A mode missing
  // from the list makes findData return -1, which leaves the box with no selection.
  display_->setCurrentIndex(display_->findData(QString::fromLatin1(rawValue(feed_.mode()))));
  desktopOverlay_->refresh();
  // This is the widget's own setEnabled, not the overlay's: the control is greyed while the
  // overlay's setting is left untouched.
  desktopOverlay_->setEnabled(accepting);
  overlayUnavailable_->setText(overlay_.unavailableReason());
  // A hidden label takes no room in the column, so an empty reason leaves no blank row.
  overlayUnavailable_->setVisible(!overlay_.unavailableReason().isEmpty());
}

}  // namespace lumivane
