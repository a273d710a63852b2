#include "content/template_messages.h"
#include "remote/pages/application_icon_uri.h"
#include "remote/pages/audience_page.h"
#include "remote/pages/remote_page.h"
#include "remote/sign_server.h"
#include "text/device_fonts.h"
#include "text/installed_fonts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace lumivane {

void SignServer::remotePage(const Reply& reply) {
  // The installed faces are read from every font file the first time they are asked for: a few
  // hundred milliseconds with a few hundred fonts, in which the board would stand still. They
  // are gathered on a pool thread, and the page is built from the models here once they are back.
  QThreadPool::globalInstance()->start([server = QPointer<SignServer>(this), reply] {
    std::vector<DeviceFonts::Face> faces = DeviceFonts::installedFaces();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [server, reply, faces = std::move(faces)]() mutable {
          if (server) reply(LANResponse::htmlPage(server->remotePageHTML(std::move(faces))));
        },
        Qt::QueuedConnection);
  });
}

QString SignServer::remotePageHTML(std::vector<DeviceFonts::Face> installedFaces) const {
  if (!model || look == nullptr) return {};
  RemotePageSources sources{
      .model = model.data(),
      .look = *look,
      // Comments are posted to the audience entrance: with it closed, the page offers none.
      .feed = audienceEnabled_ ? feed.data() : nullptr,
      .systemFontLabel = fontManager != nullptr ? fontManager->displayName(QStringLiteral("system-heavy")) : QString(),
      .installedFaces = std::move(installedFaces),
      .templateTexts = templateMessages(),
  };
  return lumivane::remotePageHTML(sources);
}

QString SignServer::audiencePageHTML(const std::optional<QString>& acceptLanguage,
                                     const std::optional<QString>& queryLanguage) const {
  return lumivane::audiencePageHTML(acceptLanguage, queryLanguage, feed.data(), applicationIconDataURI());
}

}  // namespace lumivane
