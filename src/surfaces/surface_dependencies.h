#pragma once

namespace lumivane {

class AudienceCommentFeed;
class BallField;
class DanmakuFontDownloadManager;
class DanmakuModel;
class PointerPlane;
class QRBoard;
class SignLook;
class Transport;

// The shared objects a display surface builds its board from; they outlive the surface.
struct SurfaceDependencies {
  DanmakuModel* model = nullptr;
  SignLook* look = nullptr;
  Transport* transport = nullptr;
  PointerPlane* plane = nullptr;
  AudienceCommentFeed* feed = nullptr;
  BallField* balls = nullptr;
  QRBoard* qr = nullptr;
  DanmakuFontDownloadManager* fontManager = nullptr;
};

// What the comment overlay windows build their boards from.
struct CommentOverlayDependencies {
  AudienceCommentFeed* feed = nullptr;
  DanmakuModel* model = nullptr;
  SignLook* look = nullptr;
  DanmakuFontDownloadManager* fontManager = nullptr;
  Transport* transport = nullptr;
};

}  // namespace lumivane
