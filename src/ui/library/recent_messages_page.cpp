/*
 * Shows the recent messages as one-line buttons, followed by a button that expands or collapses
 * the list and one that clears it. The page stores neither the messages nor the expansion: each
 * rebuild asks for both again, so rebuild has to be called after either changes. Clicks and menu
 * commands pass on the message's text, not its position, so they do not depend on the order of the
 * list. The clear button is made once, while the rows and the expansion button are replaced at
 * every rebuild.
 */
#include "ui/library/recent_messages_page.h"

#include "content/recent_messages.h"
#include "ui/library/library_labels.h"
#include "ui/library/library_symbols.h"

#include <QAction>
#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;
constexpr int kSymbolSize = 14;
const char* const kMessageButtonStyle =
    "QPushButton { background: transparent; color: white; border: none; border-radius: 6px;"
    " padding: 4px 6px; text-align: left; }"
    "QPushButton:hover { background: rgba(255, 255, 255, 0.08); }"
    "QPushButton:pressed { background: rgba(255, 255, 255, 0.16); }";

}  // namespace

RecentMessageButton::RecentMessageButton(const QString& message, QWidget* parent)
    : QPushButton(parent), message_(message) {
  setStyleSheet(QString::fromLatin1(kMessageButtonStyle));
  setCursor(Qt::PointingHandCursor);
  setIcon(QIcon(librarySymbol(LibrarySymbol::clockArrowCirclepath, Qt::white, kSymbolSize, devicePixelRatioF())));
  setIconSize(QSize(kSymbolSize, kSymbolSize));
  // An ignored width hint lets the layout make the button narrower than its text; otherwise a long
  // message would hold the column wide and never be cut.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // The name and the tool tip keep the full message, since the visible text may be cut.
  setAccessibleName(message_);
  setToolTip(message_);
  saveAction_ = new QAction(tr("Save Sign"), this);
  deleteAction_ = new QAction(tr("Delete"), this);
  addAction(saveAction_);
  addAction(deleteAction_);
  // Qt makes the context menu from the button's own actions, in the order they were added.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  elide();
}

void RecentMessageButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  // Each cut starts from the full message, so a wider button gets back words that a narrower one
  // dropped.
  elide();
}

void RecentMessageButton::elide() {
  // One line: line breaks read as spaces, and what does not fit ends in an ellipsis.
  QString line = message_;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A 200 px button with its 14 px icon has 200 - 14 - 24 = 162 px for text. At 38 px or less no
  // room is left, and the whole line is set uncut.
  const int room = width() - iconSize().width() - 24;
  setText(room > 0 ? fontMetrics().elidedText(line, Qt::ElideRight, room) : line);
}

RecentMessagesPage::RecentMessagesPage(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("RecentMessagesPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(libraryHeadline(tr("Recent Messages")));
  layout->addWidget(libraryCaption(tr("Shows text using the current appearance.")));
  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  rowsLayout_->setSpacing(2);
  layout->addLayout(rowsLayout_);
  clearButton_ = libraryGlassButton(tr("Clear Recent Messages"));
  connect(clearButton_, &QPushButton::clicked, this, [this] { inputs_.confirmClear(); });
  layout->addWidget(clearButton_, 0, Qt::AlignLeading);
  layout->addStretch();
  rebuild();
}

void RecentMessagesPage::rebuild() {
  // The clicked button may be among the old ones: they leave once control is back.
  while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  buttons_.clear();
  // The old button stood in the rows' layout and is already on its way out, and a new one is not
  // made in every case.
  expansionButton_ = nullptr;

  const QStringList& messages = inputs_.recents.messages();
  const bool expanded = inputs_.expandedAll();
  const qsizetype shown = expanded ? messages.size() : std::min<qsizetype>(messages.size(), kCollapsedCount);
  for (qsizetype index = 0; index < shown; ++index) {
    // A copy for the callbacks below, which run long after this loop and must not refer into the
    // list.
    const QString message = messages[index];
    auto* button = new RecentMessageButton(message, this);
    connect(button, &QPushButton::clicked, this, [this, message] { inputs_.show(message); });
    connect(button->saveAction(), &QAction::triggered, this, [this, message] { inputs_.save(message); });
    connect(button->deleteAction(), &QAction::triggered, this, [this, message] { inputs_.remove(message); });
    rowsLayout_->addWidget(button);
    buttons_.push_back(button);
  }

  // With 8 messages the collapsed list shows 5 and offers "Show More", and the expanded one shows
  // 8 and offers "Show Less". With 5 or fewer, both states show the same rows and no button is
  // made.
  if (shown < messages.size()) {
    expansionButton_ = libraryGlassButton(tr("Show More"));
    connect(expansionButton_, &QPushButton::clicked, this, [this] { inputs_.setExpandedAll(true); });
  } else if (expanded && messages.size() > kCollapsedCount) {
    expansionButton_ = libraryGlassButton(tr("Show Less"));
    connect(expansionButton_, &QPushButton::clicked, this, [this] { inputs_.setExpandedAll(false); });
  }
  if (expansionButton_) {
    expansionButton_->setParent(this);
    rowsLayout_->addWidget(expansionButton_, 0, Qt::AlignLeading);
  }
}

}  // namespace lumivane
