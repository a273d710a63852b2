/*
 * Keeps the values an object editor works with in one QObject and leaves the rules between them to
 * its users. Fields behind setters go through publish, which signals around the assignment. The
 * public members change silently, so whoever displays them needs another cue to refresh. The
 * callbacks among them are assigned from outside, and this class calls none of them itself.
 */
#pragma once

#include "objects/images/generated_image_asset.h"
#include "objects/text/text_object.h"
#include "objects/text/text_object_document.h"
#include "platform/observable_object.h"
#include "stickers/assets/sticker_definition.h"
#include "stickers/symbols/symbol_definition.h"

#include <QUuid>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumivane {

class Defaults;

// Why an editing session could not add or show an object.
enum class TextObjectSessionIssue { imageUnavailable, symbolUnavailable, stickerUnavailable };

// The state of one editing session of an object scene. It holds the fields an editor works
// with; editing, history, persistence and playhead playback are the editor's. Published fields
// announce each assignment through willChange and didChange. Main thread only.
class TextObjectSession : public ObservableObject {
  Q_OBJECT
 public:
  using ContentEditBaseline = std::pair<TextObjectDocument, std::optional<QUuid>>;

  explicit TextObjectSession(QObject* parent = nullptr);

  // Published.
  const std::vector<TextObject>& objects() const { return objects_; }
  // Replaces the whole list, so changing one object means copying the list, editing the copy and
  // setting it. The selection is not adjusted when its object disappears.
  void setObjects(std::vector<TextObject> value) { publish(objects_, std::move(value)); }
  const std::optional<QUuid>& selectedID() const { return selectedID_; }
  void setSelectedID(std::optional<QUuid> value) { publish(selectedID_, std::move(value)); }
  const std::optional<TextObjectSessionIssue>& issue() const { return issue_; }
  void setIssue(std::optional<TextObjectSessionIssue> value) { publish(issue_, value); }
  double durationSeconds() const { return durationSeconds_; }
  void setDurationSeconds(double value) { publish(durationSeconds_, value); }
  double playheadSeconds() const { return playheadSeconds_; }
  void setPlayheadSeconds(double value) { publish(playheadSeconds_, value); }
  bool isPlaying() const { return isPlaying_; }
  void setIsPlaying(bool value) { publish(isPlaying_, value); }
  const std::vector<StickerDefinition>& remoteStickerDefinitions() const { return remoteStickerDefinitions_; }
  void setRemoteStickerDefinitions(std::vector<StickerDefinition> value) {
    publish(remoteStickerDefinitions_, std::move(value));
  }

  // Not published.
  std::function<void(const TextObjectDocument&, const std::optional<QUuid>&)> onContentEdit;
  // Empty until assigned, like the other callbacks here. Calling an empty std::function throws
  // std::bad_function_call, so test it first.
  std::function<std::set<std::string>()> historyRetainedAssetIDs;
  // Null until set; the object it points to must outlive its use here.
  Defaults* defaults = nullptr;  // not owned
  GeneratedImageAssetStore imageStore;
  SymbolCatalog symbolCatalog;
  StickerCatalog stickerCatalog;
  std::map<std::string, StickerDefinition> importedStickers;
  std::map<std::string, SymbolDefinition> importedSymbols;
  std::map<std::string, StickerDefinition> remoteStickerPool;
  std::function<std::uint32_t()> seedProvider;
  std::function<bool(const TextObjectDocument&, Defaults&)> persistDocumentToDefaults;
  std::map<std::string, GeneratedImageAsset> imageAssets;
  std::optional<double> playbackStartedAt;  // seconds on the frame clock
  double playbackStartedPlayhead = 0;       // seconds
  // Holds a document by value, so later edits to the session's fields do not alter it.
  std::optional<ContentEditBaseline> contentEditBaseline;
  bool isRestoringContent = false;

 private:
  // Does not compare old and new, so setting an equal value signals too. With directly connected
  // slots and a playhead going from 2 to 3, willChange still reads 2 and didChange reads 3. A slot
  // that sets the same field during willChange has its value overwritten by this assignment.
  template <class T>
  void publish(T& field, T value) {
    emit willChange();
    field = std::move(value);
    emit didChange();
  }

  std::vector<TextObject> objects_;
  std::optional<QUuid> selectedID_;
  std::optional<TextObjectSessionIssue> issue_;
  // The same default as TextObjectDocument::durationSeconds.
  double durationSeconds_ = 5;
  double playheadSeconds_ = 0;
  bool isPlaying_ = false;
  std::vector<StickerDefinition> remoteStickerDefinitions_;
};

}  // namespace lumivane
