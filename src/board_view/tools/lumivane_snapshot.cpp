// lumivane-snapshot: draws one LED board offscreen, on a headless GL context, and writes it as
// a PNG. A developer tool for looking at the lamp materials without any display.
//
//   lumivane-snapshot --message TEXT --material RAW --width W --height H --out FILE.png
//                     [--color RAW] [--pitch N] [--text-scale X] [--playback still|scrolling]
//                     [--time SECONDS] [--font ID] [--effect NAME] [--tint-scale X] [--mirrored]
//                     [--frame ID] [--led-frame ID] [--paint JSON] [--stage-effect nagaoka|FILE]
//                     [--reduce-motion]
//
// With --frame the picture is the board inside that frame of the frame catalogue: the frame's
// stage is laid out for the picture's size and the board drawn in its content rectangle. An LED
// frame (a catalogue entry of the "ledFrame" layer, named by --frame or --led-frame) lights the
// board's own border cells instead.
//
// Everything that moves follows --time (default 0), so the same options give the same picture.

#include "board_view/frame_stage.h"
#include "model/catalogs/frame_catalog.h"
#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/text_paint.h"
#include "model/sign/font_id.h"
#include "model/sign/sign_enums.h"
#include "model/sign/sign_model.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/submission_gate.h"
#include "render/board/board_snapshot_request.h"
#include "text/installed_fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPixmap>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using namespace lumivane;

// Larger pictures gain nothing as a preview and cost seconds on a software renderer.
constexpr int kMaxSidePixels = 8192;
// Both limits are inclusive, and the error message for --pitch is filled in from the same
// constants.
constexpr double kMinPitchPoints = 2;
constexpr double kMaxPitchPoints = 200;

// Reports on stderr and hands back the exit status, so that `main` can write `return fail(...)`.
// The message goes through "%s" because it may quote user text containing percent signs.
int fail(const QString& message) {
  std::fprintf(stderr, "lumivane-snapshot: %s\n", qPrintable(message));
  return 2;
}

// A picture side in pixels, or nothing when the text is not a whole number in range: "8192"
// passes, while "0", "8193" and "12.5" do not.
std::optional<int> side(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 1 || value > kMaxSidePixels) return std::nullopt;
  return value;
}

// A number from `low` to `high`, or nothing when the text is not one.
std::optional<double> numberIn(const QString& text, double low, double high) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !(value >= low && value <= high)) return std::nullopt;
  return value;
}

// The raw names of an enum's cases, joined for help and error texts. They come from `allCases`, so
// a case added there appears in both without a change here.
template <typename E>
QString rawNames() {
  QStringList names;
  for (E value : allCases<E>()) names << QString::fromLatin1(rawValue(value));
  return names.join(QStringLiteral(", "));
}

// The font as the application resolves a sign's font identifier; nothing when it would fall
// back to the system font although another was named (unknown face, catalogue font missing or
// not installed), since a picture in the wrong font looks like a rendering fault.
std::optional<FontSelection> resolveFont(const QString& fontId) {
  // A system font is settled here, before the fallback test below, which is meant for fonts named
  // explicitly.
  if (classifyFontId(fontId).kind == FontIdKind::Case::system) return FontSelection::systemHeavy();
  InstalledFonts fonts;
  FontSelection selection = fonts.selection(fontId);
  // A fallback shows itself by a selection whose identifier differs from the one asked for.
  if (selection.fontId != fontId) return std::nullopt;
  return selection;
}

// Copies the renderer's pixels into an image of its own. Format_ARGB32 holds each pixel as a
// 32-bit word, which on a little-endian machine lies in memory as blue, green, red, alpha, so the
// BGRA bytes need no reordering.
QImage pictureOf(const BoardRenderer::SnapshotPixelBuffer& pixels) {
  QImage image(pixels.width, pixels.height, QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height; ++y) {
    // Source rows are taken as packed without padding: in a picture 100 pixels wide, row 2 starts
    // at byte 800. The target row is asked of the image, which decides its own row length.
    std::memcpy(image.scanLine(y), pixels.bgraBytes.data() + static_cast<std::size_t>(y) * pixels.width * 4,
                static_cast<std::size_t>(pixels.width) * 4);
  }
  return image;
}

// The board of `request` inside the frame `frame`, the whole picture `request.pixelSize`;
// nothing when the board could not be drawn.
std::optional<QImage> framedPicture(const FrameDescriptor& frame, BoardSnapshotRequest request,
                                    const std::shared_ptr<gpu::GLDevice>& device) {
  // The request is taken by value because its size is cut down to the content rectangle below; the
  // caller's copy keeps the full picture size. Pitch, material, mirroring and LED frame are passed
  // on from it, so the stage and the board work from the same values.
  FrameStage stage;
  FrameStageInputs inputs;
  inputs.descriptor = frame;
  inputs.ledPitch = request.ledPitch;
  inputs.materialStyle = request.materialStyle;
  inputs.isMirrored = request.mirrored;
  inputs.ledFrame = request.ledFrame;
  inputs.captureTime = request.timeSeconds;  // the chrome drawn once, at the board's time
  stage.setInputs(inputs);
  // Set before `show`, so the stage counts as visible and gets its events without a window
  // appearing.
  stage.setAttribute(Qt::WA_DontShowOnScreen);
  stage.resize(request.pixelSize);
  stage.show();
  // Lets the pending events of showing and resizing run before the layout is read.
  QCoreApplication::processEvents();

  // A frame that leaves no room for a board ends here, and `main` reports it as a board that could
  // not be drawn.
  const QRect content = stage.frameLayout().boardRect();
  if (content.isEmpty()) return std::nullopt;
  // The board is rendered at the size of the content rectangle, since a QLabel does not scale its
  // pixmap unless told to. At the full picture size the label would show just a part of it.
  request.pixelSize = content.size();
  const auto pixels = renderBoardSnapshot(device, request);
  if (!pixels) return std::nullopt;
  auto* field = new QWidget;
  auto* board = new QLabel(field);
  board->setPixmap(QPixmap::fromImage(pictureOf(*pixels)));
  // The callback keeps a bare pointer to the label. The label is a child of `field`, so it lives
  // as long as the field does, unless something deletes it earlier.
  stage.setField(field, [board](QWidget&, const FrameFieldGeometry& geometry) {
    board->setGeometry(geometry.placed(QRectF(geometry.layout.boardRect())).toRect());
  });
  // Handles what setting the field has queued, so that the label is in place before the picture is
  // taken.
  QCoreApplication::processEvents();
  QImage picture(stage.size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, and the render below leaves out the stage's window
  // background, so any spot that no widget paints stays black.
  picture.fill(Qt::black);
  stage.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  return picture;
}

}  // namespace

// Reads the options into one request, then draws and saves it. The checks on option values come
// before the GL context is made, so a mistyped option is reported even on a machine without a
// usable driver. The exit status is 0 for a written picture or the help text and 2 for a failure
// reported through `fail`.
int main(int argc, char** argv) {
  // Frames are painted by widgets, which need a window system: an offscreen one serves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is chosen in this constructor, so the variable has to be set before it. A
  // platform already named in the environment is kept.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lumivane-snapshot"));
  // The picture is the output; the GL driver's greeting is noise here.
  QLoggingCategory::setFilterRules(QStringLiteral("lumivane.*.info=false"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a PNG of an LED board drawn offscreen."));
  const QCommandLineOption messageOption(QStringLiteral("message"), QStringLiteral("The text on the board."),
                                         QStringLiteral("text"));
  const QCommandLineOption materialOption(QStringLiteral("material"),
                                          QStringLiteral("The lamp material: ") + rawNames<MaterialStyle>(),
                                          QStringLiteral("raw"));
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
  // The limits shown here are the constants that the check of --text-scale uses, so help and check
  // agree.
  const QCommandLineOption textScaleOption(QStringLiteral("text-scale"),
                                           QStringLiteral("Text size factor, %1 to %2 (default 2).")
                                               .arg(SignModel::kMinTextScale)
                                               .arg(SignModel::kMaxTextScale),
                                           QStringLiteral("factor"));
  const QCommandLineOption playbackOption(
      QStringLiteral("playback"), QStringLiteral("still or scrolling (default still)."), QStringLiteral("mode"));
  const QCommandLineOption timeOption(QStringLiteral("time"),
                                      QStringLiteral("Board time in seconds: the shader clock, the rainbow's hue and "
                                                     "how long a scrolling text has run (default 0)."),
                                      QStringLiteral("seconds"));
  const QCommandLineOption fontOption(
      QStringLiteral("font"),
      QStringLiteral("Font identifier: system-heavy, device:<PostScript name> or an installed catalogue font."),
      QStringLiteral("id"));
  const QCommandLineOption effectOption(QStringLiteral("effect"),
                                        QStringLiteral("Text effect: ") + rawNames<TextEffect>() + QStringLiteral("."),
                                        QStringLiteral("name"));
  const QCommandLineOption tintScaleOption(QStringLiteral("tint-scale"),
                                           QStringLiteral("Multiplies the text colour, 0 to 1 (default 1)."),
                                           QStringLiteral("factor"));
  const QCommandLineOption mirroredOption(QStringLiteral("mirrored"),
                                          QStringLiteral("Mirror the board left to right."));
  const QCommandLineOption paintOption(
      QStringLiteral("paint"),
      QStringLiteral("Text paint as stored with a sign, for example {\"kind\":\"characterRainbow\",\"animated\":true}, "
                     "or a gradient with \"start\" and \"end\" colours ({\"red\":255,\"green\":0,\"blue\":0}), "
                     "\"axis\" horizontal or vertical and \"scope\" text or character."),
      QStringLiteral("json"));
  const QCommandLineOption stageEffectOption(
      QStringLiteral("stage-effect"),
      QStringLiteral(
          "A stage effect over the board: \"nagaoka\" (the built-in fireworks) or a stage effect JSON file."),
      QStringLiteral("effect"));
  const QCommandLineOption reduceMotionOption(QStringLiteral("reduce-motion"),
                                              QStringLiteral("Show the stage effect as its still frame."));
  const QCommandLineOption frameOption(QStringLiteral("frame"),
                                       QStringLiteral("Draw the board inside this frame of the frame catalogue."),
                                       QStringLiteral("id"));
  const QCommandLineOption ledFrameOption(QStringLiteral("led-frame"),
                                          QStringLiteral("Light this LED frame of the frame catalogue on the board."),
                                          QStringLiteral("id"));
  // The parser knows an option by this list: one declared above but not added here would be
  // rejected as unknown.
  parser.addOptions({messageOption, materialOption, widthOption, heightOption, outOption, colorOption, pitchOption,
                     textScaleOption, playbackOption, timeOption, fontOption, effectOption, tintScaleOption,
                     mirroredOption, frameOption, ledFrameOption, paintOption, stageEffectOption, reduceMotionOption});
  parser.addHelpOption();
  // `parse` is used rather than `process`, which would print its own message and end the program
  // itself. Errors thus keep the tool's prefix and exit status, and help has to be handled by
  // hand.
  if (!parser.parse(QCoreApplication::arguments())) return fail(parser.errorText());
  // Answered before the required options are checked, so --help works on its own. An unknown
  // option beside it has already been reported as an error.
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
  }
  // This asks whether the option was given, not whether its value is useful: --message "" passes
  // and gives an empty text. The first one missing, in this order, is the one named.
  for (const QCommandLineOption* required :
       {&messageOption, &materialOption, &widthOption, &heightOption, &outOption}) {
    if (!parser.isSet(*required)) return fail(QStringLiteral("--%1 is required").arg(required->names().first()));
  }

  const QString materialRaw = parser.value(materialOption);
  const auto material = fromRawValue<MaterialStyle>(materialRaw.toStdString());
  if (!material) {
    return fail(QStringLiteral("unknown material \"%1\" (one of %2)").arg(materialRaw, rawNames<MaterialStyle>()));
  }
  const auto width = side(parser.value(widthOption));
  const auto height = side(parser.value(heightOption));
  if (!width || !height)
    return fail(QStringLiteral("--width and --height take a whole number from 1 to %1").arg(kMaxSidePixels));
  BoardSnapshotRequest request;
  request.pixelSize = QSize(*width, *height);  // one picture pixel per board point
  request.message = parser.value(messageOption);
  request.materialStyle = *material;
  // From here on an option that is not given leaves its field of the request as it was, so the
  // defaults are those of `BoardSnapshotRequest`. A value that is given but cannot be read ends
  // the run instead of falling back to the default.
  if (parser.isSet(colorOption)) {
    const auto parsed = ColorMode::fromRawValue(parser.value(colorOption).toStdString());
    if (!parsed) return fail(QStringLiteral("unknown colour mode \"%1\"").arg(parser.value(colorOption)));
    request.color = *parsed;
  }
  if (parser.isSet(pitchOption)) {
    const auto pitch = numberIn(parser.value(pitchOption), kMinPitchPoints, kMaxPitchPoints);
    if (!pitch) {
      return fail(
          QStringLiteral("--pitch takes a number of points from %1 to %2").arg(kMinPitchPoints).arg(kMaxPitchPoints));
    }
    request.ledPitch = *pitch;
  }
  if (parser.isSet(textScaleOption)) {
    const auto scale = numberIn(parser.value(textScaleOption), SignModel::kMinTextScale, SignModel::kMaxTextScale);
    if (!scale) {
      return fail(QStringLiteral("--text-scale takes a number from %1 to %2")
                      .arg(SignModel::kMinTextScale)
                      .arg(SignModel::kMaxTextScale));
    }
    request.textScale = *scale;
  }
  if (parser.isSet(playbackOption)) {
    const auto playback = fromRawValue<PlaybackMode>(parser.value(playbackOption).toStdString());
    if (!playback) return fail(QStringLiteral("--playback takes still or scrolling"));
    request.playbackMode = *playback;
  }
  if (parser.isSet(timeOption)) {
    const auto time = numberIn(parser.value(timeOption), 0, std::numeric_limits<double>::max());
    if (!time) return fail(QStringLiteral("--time takes a number of seconds, 0 or more"));
    request.timeSeconds = *time;
  }
  if (parser.isSet(effectOption)) {
    const auto effect = fromRawValue<TextEffect>(parser.value(effectOption).toStdString());
    if (!effect) {
      return fail(QStringLiteral("unknown text effect \"%1\" (one of %2)")
                      .arg(parser.value(effectOption), rawNames<TextEffect>()));
    }
    request.textEffect = *effect;
  }
  if (parser.isSet(tintScaleOption)) {
    const auto scale = numberIn(parser.value(tintScaleOption), 0, 1);
    if (!scale) return fail(QStringLiteral("--tint-scale takes a number from 0 to 1"));
    request.tintScale = *scale;
  }
  request.mirrored = parser.isSet(mirroredOption);
  request.reduceMotion = parser.isSet(reduceMotionOption);
  if (parser.isSet(stageEffectOption)) {
    const QString effect = parser.value(stageEffectOption);
    // The built-in name is compared before any file is looked for, so a file called just "nagaoka"
    // has to be given with a path, such as ./nagaoka.
    if (effect == QLatin1String("nagaoka")) {
      request.stageEffect = StageEffect::nagaoka();
    } else {
      QFile file(effect);
      if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read \"%1\"").arg(effect));
      // Reading the text as JSON and turning it into an effect share one handler, so malformed
      // JSON and a wrong structure are both reported with the reason the exception carries.
      try {
        request.stageEffect = StageEffect::fromJson(Json::parse(file.readAll().toStdString()));
      } catch (const std::exception& error) {
        // Both texts go into a single `arg` call, which fills the places at once. With two calls
        // in a row, a "%2" in the file name would be taken for a place to fill.
        return fail(QStringLiteral("\"%1\" is not a stage effect: %2").arg(effect, QString::fromUtf8(error.what())));
      }
    }
  }
  if (parser.isSet(paintOption)) {
    try {
      request.textPaint = TextPaint::fromJson(Json::parse(parser.value(paintOption).toStdString()));
    } catch (const std::exception& error) {
      return fail(QStringLiteral("--paint is not a text paint: %1").arg(QString::fromUtf8(error.what())));
    }
  }
  if (parser.isSet(fontOption)) {
    const QString fontId = parser.value(fontOption);
    const auto font = resolveFont(fontId);
    if (!font) {
      return fail(
          QStringLiteral("font \"%1\" is not available (no installed face or catalogue font of that id)").arg(fontId));
    }
    request.fontSelection = *font;
  }

  // The two are drawn in different ways: `frame` puts the board inside a stage, while `ledFrame`
  // goes into the request and lights the board's cells. A run may use both, with --frame naming a
  // frame with chrome and --led-frame an LED frame.
  std::optional<FrameDescriptor> frame;
  std::optional<FrameDescriptor> ledFrame;
  if (parser.isSet(frameOption)) {
    frame = FrameCatalog::shared().find(parser.value(frameOption));
    if (!frame) return fail(QStringLiteral("no frame \"%1\" in the frame catalogue").arg(parser.value(frameOption)));
    // An LED frame has no chrome: it is drawn in the board's cells.
    if (frame->layer == FrameDescriptor::kLayerLEDFrame) {
      ledFrame = std::move(frame);
      // Moving from an optional leaves it holding a moved-from value. Without the reset, `frame`
      // would still test true below and the picture would be drawn inside an emptied frame.
      frame.reset();
    }
  }
  if (parser.isSet(ledFrameOption)) {
    // The request has room for one LED frame, so a second is refused rather than silently
    // replacing the first, even when both options name the same one.
    if (ledFrame) return fail(QStringLiteral("--frame already names an LED frame"));
    ledFrame = FrameCatalog::shared().find(parser.value(ledFrameOption));
    // An identifier that exists but belongs to another layer is refused as well. The empty result
    // is tested first, since the layer can be read only from a frame that was found.
    if (!ledFrame || ledFrame->layer != FrameDescriptor::kLayerLEDFrame) {
      return fail(QStringLiteral("no LED frame \"%1\" in the frame catalogue").arg(parser.value(ledFrameOption)));
    }
  }
  // This has to come before the drawing below, as `framedPicture` takes its own copy of the
  // request.
  if (ledFrame) request.ledFrame = ledFrame->ledFrame;

  // Declared outside the `try` block so that both are still alive when the board is rendered.
  std::shared_ptr<gpu::GLDevice> device;
  std::shared_ptr<gpu::HeadlessEGLContext> context;
  try {
    context = gpu::HeadlessEGLContext::create();
    device = gpu::GLDevice::create(context);
  } catch (const gpu::GPUError& error) {
    return fail(QStringLiteral("no headless OpenGL 4.3 context: %1").arg(QString::fromStdString(error.description())));
  }
  gpu::SubmissionGate::shared().markLaunched();

  std::optional<QImage> image;
  // With a frame, the board gets the content rectangle and the chrome the rest of the picture;
  // without one, the board fills the whole width and height.
  if (frame) {
    image = framedPicture(*frame, request, device);
  } else if (const auto pixels = renderBoardSnapshot(device, request)) {
    image = pictureOf(*pixels);
  }
  // Either way of drawing leaves the image empty on failure, so this one test covers both.
  if (!image) return fail(QStringLiteral("the board could not be drawn (is the shader library in the bundle?)"));

  const QString out = parser.value(outOption);
  // The format is named, so the file is a PNG whatever its extension says.
  if (!image->save(out, "PNG")) return fail(QStringLiteral("cannot write \"%1\"").arg(out));
  return 0;
}
