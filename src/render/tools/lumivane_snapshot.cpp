// lumivane-snapshot: draws one LED board offscreen, on a headless GL context, and writes it as
// a PNG. A developer tool for looking at the lamp materials without any display.
//
//   lumivane-snapshot --message TEXT --material RAW --width W --height H --out FILE.png
//                     [--color RAW] [--pitch N]

#include "model/look/danmaku_color_mode.h"
#include "model/look/led_material_style.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/submission_gate.h"
#include "render/danmaku_board_renderer.h"
#include "render/danmaku_still_frame.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

using namespace lumivane;

// Larger pictures gain nothing as a preview and cost seconds on a software renderer.
constexpr int kMaxSidePixels = 8192;
// The sign's own text size factor and pitch limits.
constexpr double kSignTextScale = 2.0;
constexpr double kMinPitchPoints = 2;
constexpr double kMaxPitchPoints = 200;

// Prints to standard error and gives the exit code 2, so that each check in main can end with
// `return fail(...)`. A written picture and a help request end with 0.
int fail(const QString& message) {
  std::fprintf(stderr, "lumivane-snapshot: %s\n", qPrintable(message));
  return 2;
}

// Parses one side of the picture. toInt clears `ok` for text that is not a whole number or does
// not fit an int, so "12.5" and an empty text give no value; "9000" parses but is over the upper
// limit and gives none either.
std::optional<int> side(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 1 || value > kMaxSidePixels) return std::nullopt;
  return value;
}

// Joins the raw names from the enum's case list, so the help text and the unknown-material message
// follow that list when a style is added.
QString materialNames() {
  QStringList names;
  for (LEDMaterialStyle style : allCases<LEDMaterialStyle>()) names << QString::fromLatin1(rawValue(style));
  return names.join(QStringLiteral(", "));
}

}  // namespace

// Works in three stages: check the arguments, bring up the GL context and device, then draw and
// write the file. A bad argument therefore fails before any GPU work starts, and no file is
// written unless the drawing succeeded.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("lumivane-snapshot"));
  // The picture is the output; the GL driver's greeting is noise here.
  QLoggingCategory::setFilterRules(QStringLiteral("lumivane.*.info=false"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a PNG of an LED board drawn offscreen."));
  const QCommandLineOption messageOption(QStringLiteral("message"), QStringLiteral("The text on the board."),
                                         QStringLiteral("text"));
  const QCommandLineOption materialOption(
      QStringLiteral("material"), QStringLiteral("The lamp material: ") + materialNames(), QStringLiteral("raw"));
  const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("Picture width in pixels."),
                                       QStringLiteral("pixels"));
  const QCommandLineOption heightOption(QStringLiteral("height"), QStringLiteral("Picture height in pixels."),
                                        QStringLiteral("pixels"));
  const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("The PNG file to write."),
                                     QStringLiteral("file"));
  const QCommandLineOption colorOption(QStringLiteral("color"),
                                       QStringLiteral("Colour mode: white, warmWhite, red, pink, blue, green, rainbow "
                                                      "or custom:#RRGGBB (default white)."),
                                       QStringLiteral("raw"));
  const QCommandLineOption pitchOption(QStringLiteral("pitch"), QStringLiteral("Points per LED cell (default 10)."),
                                       QStringLiteral("points"));
  parser.addOptions({messageOption, materialOption, widthOption, heightOption, outOption, colorOption, pitchOption});
  parser.addHelpOption();
  // parse() only records the result, where process() would print and exit by itself. That keeps
  // errors on fail() and its exit code, and is why help is handled by hand below.
  if (!parser.parse(QCoreApplication::arguments())) return fail(parser.errorText());
  // Answered before the required options are checked, so that --help works alone.
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  // An unquoted `--message HELLO WORLD` leaves WORLD as a positional argument and stops here,
  // instead of drawing only HELLO.
  if (!parser.positionalArguments().isEmpty()) {
    return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
  }
  // Tests presence, not content: `--message ""` counts as given and goes on with an empty text.
  // The colour and the pitch are not in the list because they have defaults.
  for (const QCommandLineOption* required :
       {&messageOption, &materialOption, &widthOption, &heightOption, &outOption}) {
    if (!parser.isSet(*required)) return fail(QStringLiteral("--%1 is required").arg(required->names().first()));
  }

  const QString materialRaw = parser.value(materialOption);
  const auto material = fromRawValue<LEDMaterialStyle>(materialRaw.toStdString());
  if (!material) {
    return fail(QStringLiteral("unknown material \"%1\" (one of %2)").arg(materialRaw, materialNames()));
  }
  const auto width = side(parser.value(widthOption));
  const auto height = side(parser.value(heightOption));
  if (!width || !height)
    return fail(QStringLiteral("--width and --height take a whole number from 1 to %1").arg(kMaxSidePixels));
  DanmakuColorMode color = DanmakuColorMode::named(DanmakuColorMode::Kind::white);
  if (parser.isSet(colorOption)) {
    const auto parsed = DanmakuColorMode::fromRawValue(parser.value(colorOption).toStdString());
    if (!parsed) return fail(QStringLiteral("unknown colour mode \"%1\"").arg(parser.value(colorOption)));
    color = *parsed;
  }
  double pitch = 10;
  if (parser.isSet(pitchOption)) {
    bool ok = false;
    pitch = parser.value(pitchOption).toDouble(&ok);
    if (!ok || !(pitch >= kMinPitchPoints && pitch <= kMaxPitchPoints)) {
      return fail(
          QStringLiteral("--pitch takes a number of points from %1 to %2").arg(kMinPitchPoints).arg(kMaxPitchPoints));
    }
  }

  // Declared outside the try block so that both last until main returns; the renderer, declared
  // later, is destroyed before them.
  std::shared_ptr<gpu::GLDevice> device;
  std::shared_ptr<gpu::HeadlessEGLContext> context;
  // The device is built on the context, so the context comes first. A GPUError from either step
  // ends the tool with its description.
  try {
    context = gpu::HeadlessEGLContext::create();
    device = gpu::GLDevice::create(context);
  } catch (const gpu::GPUError& error) {
    return fail(QStringLiteral("no headless OpenGL 4.3 context: %1").arg(QString::fromStdString(error.description())));
  }
  // There is no application launch to wait for here, so the tool opens the gate itself before its
  // first render. In the application AppDelegate::launchFinished makes the same call.
  gpu::SubmissionGate::shared().markLaunched();

  DanmakuBoardConfiguration view;
  view.message = parser.value(messageOption);
  view.materialStyle = *material;
  // Rainbow travels as a flag of its own; the tint is filled in for every mode, without the
  // vector's fourth component.
  view.isRainbow = color.kind == DanmakuColorMode::Kind::rainbow;
  const Float4 tint = color.tintVector();
  view.boardTint = {tint[0], tint[1], tint[2]};
  view.playbackMode = DanmakuPlaybackMode::still;
  view.textScale = kSignTextScale;
  view.ledPitch = pitch;

  // One picture pixel per board point.
  DanmakuBoardRenderer renderer(device);
  // Loading must come first, as the snapshot draws what the renderer has been given. With a width
  // of 640 and a height of 360 the view measures 640 by 360 points and the picture as many pixels,
  // about 64 by 36 cells at the default pitch of 10.
  loadStillFrame(renderer, view, QSizeF(*width, *height));
  const auto pixels = renderer.renderSnapshotPixelBuffer(*width, *height);
  if (!pixels) return fail(QStringLiteral("the board could not be drawn (is the shader library in the bundle?)"));

  // Format_ARGB32 keeps a pixel as one 32-bit word, which lies in memory as B, G, R, A on a
  // little-endian machine, so the bytes are copied without swapping channels.
  QImage image(pixels->width, pixels->height, QImage::Format_ARGB32);
  // The source rows are packed without gaps: at a width of 640, row 2 starts at byte 2 * 640 * 4 =
  // 5120. Asking scanLine for each target row keeps the copy independent of the image's own
  // stride.
  for (int y = 0; y < pixels->height; ++y) {
    std::memcpy(image.scanLine(y), pixels->bgraBytes.data() + static_cast<std::size_t>(y) * pixels->width * 4,
                static_cast<std::size_t>(pixels->width) * 4);
  }
  const QString out = parser.value(outOption);
  // The format is named, so the file is a PNG whatever its suffix.
  if (!image.save(out, "PNG")) return fail(QStringLiteral("cannot write \"%1\"").arg(out));
  return 0;
}
