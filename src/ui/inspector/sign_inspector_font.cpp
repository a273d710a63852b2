/*
 * Shows the model's current font by name and offers two ways to change it: the font panel, opened
 * on the present identifier, and a reset to the system font. Neither button updates the labels
 * itself; the owner calls refresh() after the model changes. refresh() renews the name and the
 * reset button's visibility on each call, but looks up the face only for a new identifier.
 */
#include "ui/inspector/sign_inspector_font.h"

#include "model/sign/font_id.h"
#include "model/sign/sign_model.h"
#include "platform/fonts/font_database.h"
#include "text/installed_fonts.h"
#include "ui/panels/font_panel_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace lumivane {
namespace {

constexpr int kSpacing = 10;

// The installed face a device font identifier names, at the name's size; none for every
// other identifier and for a face that is gone.
std::optional<QFont> deviceFace(const QString& fontId, const QFont& fallback) {
  const FontIdKind kind = classifyFontId(fontId);
  if (kind.kind != FontIdKind::Case::device) return std::nullopt;
  const std::optional<FontFaceInfo> face = FontDatabase::faceByPostScriptName(kind.value);
  if (!face) return std::nullopt;
  QFont font = fallback;
  font.setFamily(face->family);
  font.setStyleName(face->style);
  // Rounded to the nearest whole weight for Qt's enum, so 449.6 becomes 450.
  font.setWeight(static_cast<QFont::Weight>(std::lround(face->weight)));
  font.setItalic(face->italic);
  font.setPointSize(SignInspectorFont::kNamePointSize);
  return font;
}

}  // namespace

SignInspectorFont::SignInspectorFont(SignModel& model, InstalledFonts& fontManager, FontPanelController& fontPanel,
                                     QWidget* parent)
    : QWidget(parent), model_(model), fontManager_(fontManager) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  auto* title = new QLabel(tr("Font"), this);
  QFont titleFont = title->font();
  titleFont.setWeight(QFont::DemiBold);
  title->setFont(titleFont);
  layout->addWidget(title);

  auto* row = new QHBoxLayout;
  name_ = new QLabel(this);
  name_->setWordWrap(false);
  // Ignored lets a long name be cut instead of widening the inspector; the tooltip set in
  // refresh() holds the whole name.
  name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  row->addWidget(name_, 1, Qt::AlignVCenter);
  choose_ = new QPushButton(tr("Choose…"), this);
  // The controller is captured by reference and not kept as a member, so it must outlive this
  // widget.
  connect(choose_, &QPushButton::clicked, this, [this, &fontPanel] { fontPanel.show(model_.fontId()); });
  row->addWidget(choose_, 0, Qt::AlignVCenter);
  layout->addLayout(row);

  systemFont_ = new QPushButton(tr("Back to System Font"), this);
  connect(systemFont_, &QPushButton::clicked, this, [this] { model_.setFontId(QString(kSystemHeavyFontId)); });
  layout->addWidget(systemFont_, 0, Qt::AlignLeading);
  refresh();
}

void SignInspectorFont::refresh() {
  const QString& fontId = model_.fontId();
  systemFont_->setVisible(fontId != kSystemHeavyFontId);
  const QString name = fontManager_.displayName(fontId);
  if (name_->text() != name) name_->setText(name);
  name_->setToolTip(name);
  // The face is looked up only when the font changes, not on every change of the sign.
  if (fontId == shownFontId_ && !shownFontId_.isNull()) return;
  // A null shownFontId_ means that no face has been looked up yet. The isNull() test above matters
  // because QString compares null and empty as equal: an empty identifier would otherwise skip the
  // first lookup.
  shownFontId_ = fontId;
  name_->setFont(deviceFace(fontId, font()).value_or(font()));
}

}  // namespace lumivane
