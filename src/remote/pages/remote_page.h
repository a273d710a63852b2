#pragma once

#include "text/device_fonts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lumivane {

class AudienceCommentFeed;
class SignModel;
class SignLook;

// What the remote control page shows, read at the moment of the request.
struct RemotePageSources {
  const SignModel* model = nullptr;  // null: the model is gone
  const SignLook& look;
  const AudienceCommentFeed* feed = nullptr;  // null: no comments (the feed is gone, or the
                                              // audience entrance they post to is closed)
  QString systemFontLabel;                    // the font manager's name of "system-heavy"
  std::vector<DeviceFonts::Face> installedFaces;
  QStringList templateTexts;  // templateMessages()
};

// The remote control page served at "/": the live board image and four tabs (message, style,
// motion, time) of forms that post to "/msg", "/opt", "/timer" and "/comment", with the current
// choices marked, in the application's language. Empty when the model is gone. Main thread.
QString remotePageHTML(const RemotePageSources& sources);

}  // namespace lumivane
