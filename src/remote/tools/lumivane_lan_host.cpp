// Serves the LAN remote of a private sign (settings in a temporary folder) on 127.0.0.1, prints
// "http://127.0.0.1:PORT" once it listens and then "message: TEXT" whenever the sign's message
// changes, until it is ended (SIGTERM, SIGINT and SIGHUP end it in order, settings written).
//
//   lumivane-lan-host [--port N] [--no-rate-limit] [--audience] [--settings FILE]
#include "audience/audience_comment_feed.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "platform/termination_signals.h"
#include "remote/sign_server.h"
#include "text/installed_fonts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace lumivane;

int main(int argc, char** argv) {
  // The board picture needs fonts and a GPU, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LUMIVANE_SECRET_STORE", "file");
  // Qt chooses its platform plugin while this object is constructed, so the environment has to be
  // set before it.
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
  const QCommandLineOption unlimitedOption(QStringLiteral("no-rate-limit"),
                                           QStringLiteral("Admit any number of requests (load tests)."));
  const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                          QStringLiteral("Keep the settings in FILE, left in place at the end."),
                                          QStringLiteral("FILE"));
  const QCommandLineOption audienceOption(
      QStringLiteral("audience"), QStringLiteral("Open the audience entrance (\"/audience\", \"/comment\") too."));
  parser.addOptions({portOption, unlimitedOption, audienceOption, settingsOption});
  parser.process(app);
  bool portIsNumber = false;
  // "abc" and "-1" fail the conversion, while 70000 converts and is caught by the range test. The
  // narrowing to quint16 further down relies on both tests.
  const uint port = parser.value(portOption).toUInt(&portIsNumber);
  if (!portIsNumber || port > 65535) {
    std::fprintf(stderr, "--port takes a number from 0 to 65535\n");
    return 2;
  }

  lumivane::TerminationSignals termination;
  // Leaving through the event loop lets exec return and the objects below be destroyed in order,
  // which a signal's default action would skip.
  QObject::connect(&termination, &lumivane::TerminationSignals::terminationRequested, &app,
                   [] { QCoreApplication::exit(0); });

  // Declared before the defaults, so the folder is removed after they are gone. With --settings it
  // is still created but holds no settings.
  QTemporaryDir settings;
  Defaults defaults(parser.isSet(settingsOption) ? parser.value(settingsOption)
                                                 : settings.filePath(QStringLiteral("defaults.json")));
  SignModel model(defaults);
  SignLook look(defaults);
  AudienceCommentFeed feed(&defaults);
  InstalledFonts fonts;
  SignServer server(defaults);
  // The server gets plain pointers to locals declared before it, so it is destroyed first. They
  // are set before listening starts, because requests meanwhile would find no model or renderer.
  server.model = &model;
  server.look = &look;
  server.feed = &feed;
  server.fontManager = &fonts;
  if (parser.isSet(unlimitedOption)) server.rateLimits.lift();
  if (parser.isSet(audienceOption)) server.setAudienceEnabled(true);
  gpu::SubmissionGate::shared().markLaunched();

  // The model also signals changes that leave the text alone. Comparing with the last message
  // keeps those from printing a line, and the message present at the start is not printed either.
  QString lastMessage = model.message();
  QObject::connect(&model, &SignModel::didChange, &app, [&] {
    if (model.message() == lastMessage) return;
    lastMessage = model.message();
    std::printf("message: %s\n", lastMessage.toUtf8().constData());
    // Output to a pipe is buffered in blocks, so a program reading these lines would wait without
    // the flush.
    std::fflush(stdout);
  });
  // The server may signal many changes while it listens; this flag keeps the address to a single
  // line.
  bool announced = false;
  QObject::connect(&server, &SignServer::didChange, &app, [&] {
    if (server.connectionState().kind == LANConnectionState::Kind::unavailable) {
      std::fprintf(stderr, "cannot listen: %s\n", server.connectionState().reason.toUtf8().constData());
      app.exit(1);
    } else if (server.listeningPort() != 0 && !announced) {
      announced = true;
      std::printf("http://127.0.0.1:%u\n", server.listeningPort());
      std::fflush(stdout);
    }
  });
  // Listening starts after both handlers are connected, so the first change of state is not
  // missed.
  server.listenForTesting(QHostAddress::LocalHost, static_cast<quint16>(port));
  server.refreshListening();
  return app.exec();
}
