#include "ui/main_window/board_toolbar.h"

#include "ui/main_window/toolbar_icons.h"
#include "ui/panels/glass_palette.h"
#include "ui/panels/pane_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace lumivane {
namespace {

constexpr int kCentreGap = 16;
constexpr int kTrailingGap = 12;

// A checked pane button of the centre group stands out on the highlight colour: the glass's
// dark accent and its text, one pair that reads on a light toolbar and a dark one alike (a
// desktop's own accent may be too light for white text). The one holding the keyboard is ringed
// in the toolbar's own text colour, which stands out from the toolbar, in place of its padding so
// that it keeps its size.
constexpr const char* kProminentProperty = "prominent";
QString prominentStyle(const QColor& toolbarText) {
  const QPalette glass = glassPalette();
  return QStringLiteral(
             "QToolButton[prominent=\"true\"] { background: %1; color: %2; border-radius: 6px; padding: 2px 6px; }"
             "QToolButton[prominent=\"true\"]:focus { border: 2px solid %3; padding: 0px 4px; }")
      .arg(glass.color(QPalette::Highlight).name(), glass.color(QPalette::HighlightedText).name(), toolbarText.name());
}

ToolbarSymbol paneSymbol(Pane pane) {
  switch (pane) {
    case Pane::appearance:
      return ToolbarSymbol::paintbrush;
    case Pane::content:
      return ToolbarSymbol::clock;
    case Pane::surfaces:
      return ToolbarSymbol::display;
    case Pane::remote:
      return ToolbarSymbol::twoPersons;
  }
  return ToolbarSymbol::paintbrush;
}

bool inCentreGroup(Pane pane) { return pane == Pane::appearance || pane == Pane::content; }

QWidget* stretchingSpacer() {
  auto* spacer = new QWidget;
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return spacer;
}

QToolButton* iconButton(const QString& label) {
  auto* button = new QToolButton;
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setText(label);
  button->setToolTip(label);
  button->setAccessibleName(label);
  return button;
}

void setProminent(QToolButton& button, bool prominent) {
  if (button.property(kProminentProperty).toBool() == prominent) return;
  button.setProperty(kProminentProperty, prominent);
  // A dynamic property takes effect in the style sheet only when the button is polished again.
  button.style()->unpolish(&button);
  button.style()->polish(&button);
}

}  // namespace

BoardToolbar::BoardToolbar(PaneState& navigation, std::function<bool()> isSaved, std::function<void(bool)> setSaved,
                           std::function<void()> editMessage, QWidget* parent)
    : QToolBar(parent),
      navigation_(navigation),
      isSaved_(std::move(isSaved)),
      setSaved_(std::move(setSaved)),
      editMessage_(std::move(editMessage)) {
  setObjectName(QStringLiteral("boardToolbar"));
  setMovable(false);
  setFloatable(false);
  toggleViewAction()->setVisible(false);
  setStyleSheet(prominentStyle(palette().color(QPalette::WindowText)));
  QCoreApplication::instance()->installEventFilter(this);

  libraryButton_ = iconButton(tr("Show or hide the library"));
  connect(libraryButton_, &QToolButton::clicked, this,
          [this] { navigation_.setLibraryVisible(!navigation_.libraryVisible()); });
  addWidget(libraryButton_);
  addWidget(stretchingSpacer());

  auto* centre = new QWidget;
  auto* centreRow = new QHBoxLayout(centre);
  centreRow->setContentsMargins(0, 0, 0, 0);
  centreRow->setSpacing(2);
  editMessageButton_ = iconButton(tr("Edit Message…"));
  connect(editMessageButton_, &QToolButton::clicked, this, [this] {
    if (editMessage_) editMessage_();
  });
  centreRow->addWidget(editMessageButton_);
  centreRow->addSpacing(kCentreGap);
  centreRow->addWidget(makePaneButton(Pane::appearance));
  centreRow->addWidget(makePaneButton(Pane::content));
  centre->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  addWidget(centre);
  addWidget(stretchingSpacer());

  savedBoardButton_ = iconButton(tr("Saved Board"));
  connect(savedBoardButton_, &QToolButton::clicked, this, [this] {
    if (setSaved_) setSaved_(!(isSaved_ && isSaved_()));
    refresh();
  });
  addWidget(savedBoardButton_);
  auto* gap = new QWidget;
  gap->setFixedWidth(kTrailingGap);
  addWidget(gap);
  addWidget(makePaneButton(Pane::surfaces));
  addWidget(makePaneButton(Pane::remote));

  refreshIcons();
  refresh();
}

QToolButton* BoardToolbar::paneButton(Pane pane) const { return paneButtons_[static_cast<std::size_t>(pane)]; }

QToolButton* BoardToolbar::makePaneButton(Pane pane) {
  auto* button = new QToolButton;
  button->setCheckable(true);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // "&" in a button's text marks a mnemonic; the pane's titles mean it literally.
  button->setText(QString(shortTitle(pane)).replace(QLatin1Char('&'), QLatin1String("&&")));
  button->setToolTip(title(pane));
  button->setAccessibleName(title(pane));
  // The pane state decides what is checked, not the button's own toggling.
  connect(button, &QToolButton::clicked, this, [this, pane] {
    navigation_.select(pane);
    refresh();
  });
  paneButtons_[static_cast<std::size_t>(pane)] = button;
  return button;
}

void BoardToolbar::refresh() {
  for (const Pane pane : allCases<Pane>()) {
    QToolButton& button = *paneButton(pane);
    const bool on = navigation_.inspectorVisible() && navigation_.page() == pane;
    button.setChecked(on);
    const QFont::Weight weight = on ? QFont::DemiBold : QFont::Normal;
    if (button.font().weight() != weight) {
      QFont font = button.font();
      font.setWeight(weight);
      button.setFont(font);
    }
    if (inCentreGroup(pane)) setProminent(button, on);
  }
  const bool saved = isSaved_ && isSaved_();
  const QColor colour = palette().color(QPalette::ButtonText);
  savedBoardButton_->setIcon(toolbarIcon(saved ? ToolbarSymbol::bookmarkFilled : ToolbarSymbol::bookmark, colour));
  savedBoardButton_->setToolTip(saved ? tr("Remove Saved Board") : tr("Save the sign on the board"));
}

void BoardToolbar::refreshIcons() {
  const QColor colour = palette().color(QPalette::ButtonText);
  libraryButton_->setIcon(toolbarIcon(ToolbarSymbol::sidebar, colour));
  editMessageButton_->setIcon(toolbarIcon(ToolbarSymbol::editMessage, colour));
  for (const Pane pane : allCases<Pane>()) paneButton(pane)->setIcon(toolbarIcon(paneSymbol(pane), colour));
}

bool BoardToolbar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
    // Under a style sheet the bar and its buttons keep the palette they were polished in: a new
    // desktop theme reaches them only when they are polished again, the bar first.
    QList<QWidget*> styled{this};
    for (QToolButton* button : findChildren<QToolButton*>()) styled << button;
    for (QWidget* widget : styled) {
      widget->style()->unpolish(widget);
      widget->style()->polish(widget);
    }
    refreshIcons();
    refresh();
  }
  return QToolBar::eventFilter(watched, event);
}

void BoardToolbar::changeEvent(QEvent* event) {
  QToolBar::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && libraryButton_) {
    refreshIcons();
    refresh();
  }
}

}  // namespace lumivane
