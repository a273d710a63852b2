#include "ui/panels/font_panel_controller.h"

#include "model/sign/font_id.h"
#include "platform/fonts/font_database.h"
#include "ui/panels/elided_item_texts.h"
#include "ui/panels/regular_font_style.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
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

// The board fits the text to its rows and draws no underline or strikeout, so the dialog's size
// controls and its effects would do nothing: they are not shown. The size is the one editable
// line of the dialog (family and style are read-only), named by its label; the effects are the
// group of check boxes.
void hideControlsTheBoardIgnores(QFontDialog& dialog, QListView* sizeList) {
  if (sizeList) sizeList->hide();
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    auto* edit = qobject_cast<QLineEdit*>(label->buddy());
    if (edit && !edit->isReadOnly()) {
      label->hide();
      edit->hide();
    }
  }
  // The sample shares the effects' row and keeps the height the two had.
  int rowHeight = 0;
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
    rowHeight = std::max(rowHeight, group->sizeHint().height());
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
    if (group->findChildren<QCheckBox*>().isEmpty()) {
      group->setMinimumHeight(rowHeight);
    } else {
      group->hide();
    }
  }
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
    connect(panel_.get(), &QFontDialog::currentFontChanged, this, &FontPanelController::schedulePick);
    // Qt's dialog makes its lists of families, styles and sizes in that order and names none.
    const QList<QListView*> lists = panel_->findChildren<QListView*>();
    if (lists.size() >= 2) {
      familyList_ = lists.at(0);
      styleList_ = lists.at(1);
      for (QListView* list : lists) elideItemTexts(*list);
      hideControlsTheBoardIgnores(*panel_, lists.size() >= 3 ? lists.at(2) : nullptr);
      // Connected after the dialog's own handling, so the styles listed are the new family's.
      connect(familyList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!showingFont_) selectRegularStyle();
      });
    }
  }
  return panel_.get();
}

void FontPanelController::show(const QString& fontId) {
  const FontIdKind kind = classifyFontId(fontId);
  std::optional<FontFaceInfo> face;
  if (kind.kind == FontIdKind::Case::device) face = FontDatabase::faceByPostScriptName(kind.value);
  currentFont_ = face ? panelFont(*face) : heavyInterfaceFont();

  QFontDialog* dialog = panel();
  {
    // Showing the sign's font is no pick.
    const QSignalBlocker blocker(dialog);
    showingFont_ = true;
    dialog->setCurrentFont(currentFont_);
    showingFont_ = false;
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void FontPanelController::selectRegularStyle() {
  // A family chosen anew starts at its regular face, not at whichever style the dialog lands on
  // first (alphabetically "Condensed Italic" in some families).
  const QString family = familyList_->currentIndex().data().toString();
  QAbstractItemModel* styles = styleList_->model();
  if (family.isEmpty() || !styles) return;
  std::vector<FontStyleTraits> traits;
  for (int row = 0; row < styles->rowCount(); ++row) {
    const QString style = styles->index(row, 0).data().toString();
    traits.push_back({style, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)});
  }
  const int regular = regularFontStyleIndex(traits);
  if (regular >= 0) styleList_->setCurrentIndex(styles->index(regular, 0));
}

void FontPanelController::schedulePick(const QFont& font) {
  pendingPick_ = font;
  if (pickScheduled_) return;
  pickScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    pickScheduled_ = false;
    changeFont(pendingPick_);
  });
}

void FontPanelController::changeFont(const QFont& font) {
  const auto face = FontDatabase::faceInFamily(familyName(font), font.styleName(), font.weight(), font.italic());
  if (!face) return;
  currentFont_ = font;
  onPick(face->postScriptName);
}

}  // namespace lumivane
