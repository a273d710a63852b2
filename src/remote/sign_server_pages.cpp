#include "content/template_messages.h"
#include "remote/pages/application_icon_uri.h"
#include "remote/pages/audience_page.h"
#include "remote/pages/remote_page.h"
#include "remote/sign_server.h"
#include "text/device_fonts.h"
#include "text/installed_fonts.h"

namespace lumivane {

QString SignServer::remotePageHTML() const {
  if (!model || look == nullptr) return {};
  RemotePageSources sources{
      .model = model.data(),
      .look = *look,
      .feed = feed.data(),
      .systemFontLabel = fontManager != nullptr ? fontManager->displayName(QStringLiteral("system-heavy")) : QString(),
      .installedFaces = DeviceFonts::installedFaces(),
      .templateTexts = templateMessages(),
  };
  return lumivane::remotePageHTML(sources);
}

QString SignServer::audiencePageHTML(const std::optional<QString>& acceptLanguage,
                                     const std::optional<QString>& queryLanguage) const {
  return lumivane::audiencePageHTML(acceptLanguage, queryLanguage, feed.data(), applicationIconDataURI());
}

}  // namespace lumivane
