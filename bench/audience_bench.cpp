// Audience comments on the main thread: screening one 20-character comment against a word list
// of 10,000 entries, and the comment ink of a 4K overlay window (3840 × 2160 points at LED pitch
// 6, a 640 × 360 grid) with the feed full (40 running comments).

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_ink.h"
#include "audience/audience_comment_screening.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace lumivane {
namespace {

// Letters only, so every entry is a word or a phrase of words.
QString letters(int number) {
  QString text;
  do {
    text.append(QChar(u'a' + number % 26));
    number /= 26;
  } while (number > 0);
  return text;
}

// 9,000 words and 1,000 phrases (substring entries).
AudienceBlocklist largeList() {
  QString text;
  for (int i = 0; i < 9000; ++i) text += QStringLiteral("blocked") + letters(i) + QLatin1Char('\n');
  for (int i = 0; i < 1000; ++i) text += QStringLiteral("buy ") + letters(i) + QStringLiteral(" now\n");
  return AudienceBlocklist::parse(text);
}

void BM_ScreenCommentAgainst10000Entries(benchmark::State& state) {
  const AudienceBlocklist list = largeList();
  const QString comment = QStringLiteral("Gr3at stream, GG!! 🎉");
  for (auto _ : state) benchmark::DoNotOptimize(isCommentAllowed(comment, list));
}
BENCHMARK(BM_ScreenCommentAgainst10000Entries);

// A comment mask as the rasteriser would make it at 96 pixels high: a band of glyph coverage.
AudienceCommentMasks syntheticMasks(const QString& text) {
  auto mask = std::make_shared<TextMask>();
  mask->size = QSize(static_cast<int>(text.size()) * 40, 96);
  mask->bytesPerRow = 4 * mask->size.width();
  mask->pixels = QByteArray(mask->bytesPerRow * mask->size.height(), '\0');
  for (qsizetype i = 3; i < mask->pixels.size(); i += 4) mask->pixels[i] = static_cast<char>((i / 4 * 37) % 256);
  return {mask, mask};
}

void BM_InkOf4KOverlayWith40Comments(benchmark::State& state) {
  const auto mode = static_cast<AudienceCommentMode>(state.range(0));
  QThreadPool pool;
  AudienceCommentFeedEnvironment environment;
  environment.isAllowed = [](const QString&) { return true; };
  environment.renderMasks = syntheticMasks;
  environment.renderPool = &pool;
  AudienceCommentFeed feed(nullptr, 1, environment);
  feed.setMode(mode);
  for (int i = 0; i < 40; ++i) feed.receive(QStringLiteral("comment number %1!").arg(i));
  pool.waitForDone();
  QCoreApplication::processEvents();
  // Spread over their runs, so most of them are on the surface.
  for (std::size_t i = 0; i < feed.active().size(); ++i) feed.active()[i]->traveled = 0.05 + 0.02 * i;

  const AudienceInkSurface surface{360, 640, QSizeF(6, 6), QSizeF(3840, 2160)};
  const AudienceInkStyle style = AudienceInkStyle::plain;
  for (auto _ : state) benchmark::DoNotOptimize(renderAudienceCommentInk(feed, surface, style, false, 0.7));
  state.SetLabel(QStringLiteral("%1 comments").arg(feed.active().size()).toStdString());
}
BENCHMARK(BM_InkOf4KOverlayWith40Comments)
    ->Arg(static_cast<int>(AudienceCommentMode::overlay))
    ->Arg(static_cast<int>(AudienceCommentMode::rise))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumivane

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
