#include "ui/panels/font_panel_controller.h"

#include "model/sign/font_id.h"
#include "platform/fonts/font_database.h"

#include <QFontDialog>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cmath>

namespace lumivane {
namespace {

QFont panelFont(const FontFaceInfo& face) {
  QFont font(face.family, FontPanelController::kPanelPointSize);
  font.setStyleName(face.style);
  font.setWeight(static_cast<QFont::Weight>(std::lround(face.weight)));
  font.setItalic(face.italic);
  return font;
}

QFont heavyInterfaceFont() {
  if (const auto face = FontDatabase::systemFace(kFontWeightHeavy)) {
    QFont font = panelFont(*face);
    font.setWeight(static_cast<QFont::Weight>(std::lround(kFontWeightHeavy)));
    return font;
  }
  QFont font;
  font.setPointSize(FontPanelController::kPanelPointSize);
  font.setWeight(QFont::ExtraBold);
  return font;
}

// Qt marks a family that several foundries make as "Family [Foundry]".
QString familyName(const QFont& font) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  QString family = font.family();
  family.remove(foundry);
  return family;
}

}  // namespace

FontPanelController::FontPanelController(QObject* parent) : QObject(parent), currentFont_(heavyInterfaceFont()) {}

FontPanelController::~FontPanelController() = default;

QFontDialog* FontPanelController::panel() {
  if (!panel_) {
    panel_ = std::make_unique<QFontDialog>();
    // Qt's own dialog reports every change as it happens, like a font panel; a desktop's
    // native one may only answer when closed.
    panel_->setOption(QFontDialog::DontUseNativeDialog);
    panel_->setOption(QFontDialog::NoButtons);
    panel_->setModal(false);
    connect(panel_.get(), &QFontDialog::currentFontChanged, this, &FontPanelController::changeFont);
  }
  return panel_.get();
}

void FontPanelController::show(const QString& fontId) {
  const DanmakuFontIdKind kind = classifyFontId(fontId);
  std::optional<FontFaceInfo> face;
  if (kind.kind == DanmakuFontIdKind::Case::device) face = FontDatabase::faceByPostScriptName(kind.value);
  currentFont_ = face ? panelFont(*face) : heavyInterfaceFont();

  QFontDialog* dialog = panel();
  {
    // Showing the sign's font is no pick.
    const QSignalBlocker blocker(dialog);
    dialog->setCurrentFont(currentFont_);
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void FontPanelController::changeFont(const QFont& font) {
  const auto face = FontDatabase::faceInFamily(familyName(font), font.styleName(), font.weight(), font.italic());
  if (!face) return;
  currentFont_ = font;
  onPick(face->postScriptName);
}

}  // namespace lumivane
