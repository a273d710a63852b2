#pragma once

namespace lumivane {

class AccessibilitySettings;
class AppDelegate;
class AudienceCommentFeed;
class AudienceConnection;
class AudienceLiveRelay;
class BallField;
class CommentOverlay;
class InstalledFonts;
class SignModel;
class FontPanelController;
class PaneState;
class PointerPlane;
class Presentation;
class QRBoard;
class RecentMessages;
class SavedSigns;
class ShareWindow;
class SignEditing;
class SignLook;
class SignServer;
class SignThumbnailRenderer;
class SignWindows;
class Transport;

// The long-lived objects the application builds once and hands to its main window; they outlive
// the window. The window shows and changes them and keeps no sign data of its own.
struct AppObjects {
  SignModel& model;
  SignLook& look;
  Transport& transport;
  PointerPlane& plane;
  AudienceCommentFeed& comments;
  BallField& balls;
  QRBoard& qr;
  RecentMessages& recents;
  CommentOverlay& commentOverlay;
  SignEditing& editing;
  SavedSigns& saved;
  SignWindows& windows;
  InstalledFonts& fontManager;
  FontPanelController& fontPanel;
  SignServer& server;
  AudienceLiveRelay& relay;
  ShareWindow& share;
  Presentation& presentation;
  AppDelegate& appDelegate;
  PaneState& navigation;
  AudienceConnection& audienceConnection;
  AccessibilitySettings& accessibility;
  // The one renderer of every preview picture.
  SignThumbnailRenderer& thumbnails;
};

}  // namespace lumivane
