#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace lumivane {

class AudienceCommentFeed;
class CommentOverlay;
class PaneSwitch;

// The comments part of the audience page: accepting comments, how they cross the board, and
// the desktop overlay, which waits (disabled, keeping its value) while comments are off and
// says why it cannot run where the desktop does not let it. Keeps no state; follows the feed
// and the overlay in place. Main thread only.
class CommentsSection : public QWidget {
  Q_OBJECT
 public:
  CommentsSection(AudienceCommentFeed& feed, CommentOverlay& overlay, QWidget* parent = nullptr);

  PaneSwitch* acceptComments() const { return accept_; }
  QLabel* acceptedState() const { return acceptedState_; }
  QComboBox* displayPicker() const { return display_; }
  PaneSwitch* desktopOverlay() const { return desktopOverlay_; }
  QLabel* overlayUnavailable() const { return overlayUnavailable_; }

 private:
  void refresh();

  AudienceCommentFeed& feed_;
  CommentOverlay& overlay_;
  PaneSwitch* accept_;
  QLabel* acceptedState_;
  QComboBox* display_;
  PaneSwitch* desktopOverlay_;
  QLabel* overlayUnavailable_;
};

}  // namespace lumivane
