#pragma once

namespace lumivane {

class AudienceCommentFeed;
class BallField;
class InstalledFonts;
class SignModel;
class PointerPlane;
class QRBoard;
class SignLook;
class Transport;

// The shared objects a display surface builds its board from; they outlive the surface.
struct SurfaceDependencies {
  SignModel* model = nullptr;
  SignLook* look = nullptr;
  Transport* transport = nullptr;
  PointerPlane* plane = nullptr;
  AudienceCommentFeed* feed = nullptr;
  BallField* balls = nullptr;
  QRBoard* qr = nullptr;
  InstalledFonts* fontManager = nullptr;
};

// What the comment overlay windows build their boards from.
struct CommentOverlayDependencies {
  AudienceCommentFeed* feed = nullptr;
  SignModel* model = nullptr;
  SignLook* look = nullptr;
  InstalledFonts* fontManager = nullptr;
  Transport* transport = nullptr;
};

}  // namespace lumivane
