/*
 * Lays out one format page, chosen once at construction, and shows the sign's values in it.
 * Controls write to the sign's objects, whose change signals come back through scheduleRefresh(),
 * which gathers them into one queued refresh(). Widgets of the other pages stay null, and
 * refresh() uses those null pointers to tell which page it serves. Sections are entered in a map
 * by kind as they are built, and refresh() sets their visibility before refreshing them, since a
 * hidden section puts off building its tiles.
 */
#include "ui/inspector/sign_inspector.h"

#include "content/qr_board.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_presets.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "render/ball_field.h"
#include "text/installed_fonts.h"
#include "ui/inspector/sign_inspector_font.h"
#include "ui/inspector/sign_inspector_section.h"
#include "ui/panels/feature_pane.h"
#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/pane_switch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kMessageSpacing = 8;
constexpr int kMessageLines = 3;
// The kinds of all pages, whichever page is built, so that each section's flag gets its default of
// open.
constexpr InspectorSectionKind kSectionKinds[] = {
    InspectorSectionKind::look,      InspectorSectionKind::color,  InspectorSectionKind::motion,
    InspectorSectionKind::direction, InspectorSectionKind::effect, InspectorSectionKind::size,
};

QString raw(SpeedPreset preset) { return QString::fromLatin1(rawValue(preset)); }

// The message as its label shows it. A word longer than a line can hold (a link, one key held
// down) would make the label as wide as the word and push the panel's controls out of sight:
// past its first characters it may break between any two.
QString wrappableMessage(const QString& message) {
  // Counted in characters since the last space: a 20-character word gets a break opportunity
  // before its 17th, 18th, 19th and 20th characters, a 16-character one gets none.
  constexpr int kLongestUnbrokenRun = 16;
  QString shown;
  shown.reserve(message.size());
  // Grapheme boundaries keep a surrogate pair or a letter with its combining accent in one piece;
  // stepping by QChar could put a break inside it.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, message);
  qsizetype start = 0;
  int run = 0;
  // toNextBoundary() returns -1 when no boundary is left, at once for an empty message, which then
  // comes back empty.
  for (qsizetype end = characters.toNextBoundary(); end != -1; end = characters.toNextBoundary()) {
    const QStringView character = QStringView(message).mid(start, end - start);
    run = character.front().isSpace() ? 0 : run + 1;
    if (run > kLongestUnbrokenRun) shown += QChar(0x200B);  // zero width space: a break opportunity
    shown += character;
    start = end;
  }
  return shown;
}

QLabel* secondaryNote(const QString& text, QWidget* parent) {
  auto* note = new QLabel(text, parent);
  note->setWordWrap(true);
  note->setProperty("secondary", true);
  return note;
}

}  // namespace

SignInspector::SignInspector(SignInspectorInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("SignInspector"));
  std::map<QString, Defaults::Value> openSections;
  for (InspectorSectionKind kind : kSectionKinds) openSections.emplace(sectionFlagKey(kind), true);
  inputs_.defaults.registerDefaults(openSections);

  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  switch (inputs_.page) {
    case FormatPage::text:
      buildTextPage(body);
      break;
    case FormatPage::led:
      buildLEDPage(body);
      break;
    case FormatPage::motion:
      buildMotionPage(body);
      break;
  }
  layout->addStretch();
  document_ = new FeaturePane(body, this,
                              [&accessibility = inputs_.accessibility] { return accessibility.increaseContrast(); });
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(document_);
  // The builders leave the message, the speed selection and the tiles unfilled; this direct call
  // fills them before the widget is first shown, while later changes go through the queue.
  refresh();

  for (ObservableObject* object :
       {static_cast<ObservableObject*>(&inputs_.model), static_cast<ObservableObject*>(&inputs_.look),
        static_cast<ObservableObject*>(&inputs_.balls), static_cast<ObservableObject*>(&inputs_.qr),
        static_cast<ObservableObject*>(&inputs_.fontManager), static_cast<ObservableObject*>(&inputs_.accessibility)}) {
    connect(object, &ObservableObject::didChange, this, &SignInspector::scheduleRefresh);
  }
}

SignInspectorSection* SignInspector::section(InspectorSectionKind kind) const {
  const auto found = sections_.find(kind);
  return found == sections_.end() ? nullptr : found->second;
}

void SignInspector::buildTextPage(QWidget* body) {
  auto* messageBlock = new QVBoxLayout;
  messageBlock->setSpacing(kMessageSpacing);
  auto* title = new QLabel(tr("Message"), body);
  QFont headline = title->font();
  headline.setWeight(QFont::Bold);
  title->setFont(headline);
  messageBlock->addWidget(title);
  message_ = new QLabel(body);
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  // Room for three lines: at a line spacing of 16 pixels the label is capped at 48.
  message_->setMaximumHeight(message_->fontMetrics().lineSpacing() * kMessageLines);
  // A longer message is cut after its last whole line, not centred and cut at both ends.
  message_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  messageBlock->addWidget(message_);
  editMessage_ = new QPushButton(tr("Edit Message…"), body);
  connect(editMessage_, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function throws, so an inspector given no callback ignores the click.
    if (inputs_.editMessage) inputs_.editMessage();
  });
  messageBlock->addWidget(editMessage_, 0, Qt::AlignLeading);
  body->layout()->addItem(messageBlock);

  qrNote_ = secondaryNote(tr("QR codes use their own colors."), body);
  body->layout()->addWidget(qrNote_);
  addDivider(body);
  font_ = new SignInspectorFont(inputs_.model, inputs_.fontManager, inputs_.fontPanel, body);
  body->layout()->addWidget(font_);
  addDivider(body);
  addSection(InspectorSectionKind::size, body);
  addDivider(body);
  addSection(InspectorSectionKind::color, body);
}

void SignInspector::buildLEDPage(QWidget* body) { addSection(InspectorSectionKind::look, body); }

void SignInspector::buildMotionPage(QWidget* body) {
  // Effect and Direction are both built here although only one shows at a time: refresh() chooses
  // by playback mode and looks both up with at(), which throws for a section that was not added.
  addSection(InspectorSectionKind::motion, body);
  addSection(InspectorSectionKind::effect, body);
  addSection(InspectorSectionKind::direction, body);

  speedRow_ = new QWidget(body);
  auto* speedLayout = new QHBoxLayout(speedRow_);
  speedLayout->setContentsMargins(0, 0, 0, 0);
  const QString speed = tr("Speed");
  speedLayout->addWidget(new QLabel(speed, speedRow_));
  SignModel& model = inputs_.model;
  PaneOptions options;
  // The raw value is the option's key; the picker's two callbacks below exchange the same strings
  // and translate between them and the model's multiplier.
  for (SpeedPreset preset : allCases<SpeedPreset>()) options.emplace_back(raw(preset), label(preset));
  // The selection follows from the model's multiplier, which the remote may set to any value.
  speedPicker_ = new PaneSegmentedPicker(
      speed, std::move(options), [&model] { return raw(nearestSpeedPreset(model.scrollSpeedMultiplier())); },
      [&model](const QString& value) {
        if (const auto preset = fromRawValue<SpeedPreset>(value.toStdString())) {
          model.setScrollSpeedMultiplier(presetValue(*preset));
        }
      },
      speedRow_);
  speedLayout->addWidget(speedPicker_, 1);
  body->layout()->addWidget(speedRow_);

  stillNote_ = secondaryNote(tr("Effects require Still mode."), body);
  body->layout()->addWidget(stillNote_);
  addDivider(body);
  mirror_ = new PaneSwitch(
      tr("Mirror"), [&model] { return model.isMirrored(); }, [&model](bool on) { model.setMirrored(on); }, body);
  body->layout()->addWidget(mirror_);
}

SignInspectorSection* SignInspector::addSection(InspectorSectionKind kind, QWidget* body) {
  AccessibilitySettings& accessibility = inputs_.accessibility;
  auto* section = new SignInspectorSection(
      sectionInputs(kind, inputs_, kColumns), inputs_.defaults, inputs_.thumbnails,
      [&accessibility] { return accessibility.reduceMotion(); }, body);
  body->layout()->addWidget(section);
  // The map only finds the section again; body, its parent widget, owns it.
  sections_[kind] = section;
  return section;
}

void SignInspector::addDivider(QWidget* body) {
  auto* divider = new QFrame(body);
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Plain);
  body->layout()->addWidget(divider);
}

void SignInspector::scheduleRefresh() {
  // Several signals in one turn of the event loop, say five, queue a single call: the first sets
  // the flag and the other four return here.
  if (refreshPending_) return;
  refreshPending_ = true;
  // With this as the context object, Qt drops the queued call if the inspector is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before refreshing, so a change signalled during refresh() queues another pass
        // instead of being swallowed by the flag.
        refreshPending_ = false;
        refresh();
      },
      Qt::QueuedConnection);
}

void SignInspector::refresh() {
  const SignModel& model = inputs_.model;
  if (message_) {
    const QString shown = wrappableMessage(model.message());
    if (message_->text() != shown) message_->setText(shown);
  }
  if (qrNote_) qrNote_->setVisible(inputs_.qr.isShowing());
  if (font_) font_->refresh();
  // speedRow_ exists only on the motion page, so it stands here for all of that page's widgets.
  if (speedRow_) {
    // A still sign offers effects; a scrolling one its direction and speed instead.
    const bool still = model.playbackMode() == PlaybackMode::still;
    sections_.at(InspectorSectionKind::effect)->setVisible(still);
    sections_.at(InspectorSectionKind::direction)->setVisible(!still);
    speedRow_->setVisible(!still);
    stillNote_->setVisible(!still);
    speedPicker_->refresh();
    mirror_->refresh();
  }
  // Comes after the visibility changes above: a section builds its tiles only when open and not
  // hidden, so one just revealed by a mode switch gets them in this same pass.
  for (const auto& [kind, section] : sections_) section->refresh();
}

}  // namespace lumivane
