/*
 * Renders the sign's settings as small HTML forms that post to "/opt", "/msg" or "/timer". The
 * tile functions turn a setting into a list of values, labels and a mark for the current choice,
 * and optionGridHTML turns such a list into one form of buttons. outlineUnless makes the mark
 * visible by outlining the buttons that are not current. Nothing is stored between calls, so a
 * changed setting shows up only when the controls are rendered again from the model.
 */
#include "remote/pages/remote_page_controls.h"

#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/sign_look.h"
#include "model/sign/countdown_presets.h"
#include "model/sign/font_id.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_presets.h"
#include "remote/pages/code_point_order.h"
#include "remote/pages/html_escape.h"
#include "remote/pages/remote_page_texts.h"

#include <algorithm>
#include <map>

namespace lumivane {
namespace {

namespace text = remote_page_text;

// The class text starts with a space so that it can follow a closing attribute quote directly. The
// current choice gets no class and keeps Pico's filled button style.
QString outlineUnless(bool current) { return current ? QString() : QStringLiteral(" class=\"secondary outline\""); }

QString heading(const LabelText& label) {
  return QStringLiteral("<h2>") + htmlEscape(text::text(label)) + QStringLiteral("</h2>");
}

template <class E>
QString raw(E value) {
  // The size is passed along because a string_view need not end in a zero byte.
  const std::string_view name = rawValue(value);
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Tiles of an enumeration in declaration order, labelled by `labelOf`.
template <class E, class Label>
std::vector<OptionTile> enumTiles(E current, Label labelOf) {
  std::vector<OptionTile> tiles;
  for (const E value : allCases<E>()) tiles.push_back({raw(value), labelOf(value), value == current});
  return tiles;
}

// A hidden "0" before the checkbox's "1": the form parser keeps the last value of a field, so an
// unchecked box posts "0" and a checked one "1".
QString switchFormHTML(const QString& field, bool checked, const QString& labelText) {
  // With the field "mirror", a checked box posts mirror=0&mirror=1 and an unchecked one mirror=0.
  // The box uses requestSubmit because submit() fires no submit event, and the page script would
  // then miss the change.
  return QStringLiteral("<form method=\"post\" action=\"/opt\" class=\"seg\"><input type=\"hidden\" name=\"") + field +
         QStringLiteral("\" value=\"0\"><label class=\"sw\"><input type=\"checkbox\" name=\"") + field +
         QStringLiteral("\" value=\"1\"") + (checked ? QStringLiteral(" checked") : QString()) +
         QStringLiteral(" onchange=\"this.form.requestSubmit()\">") + labelText + QStringLiteral("</label></form>");
}

// `action` becomes the value of "t", for example "stopwatch", and is inserted unescaped like
// `label`, so both must be fit for markup as they are.
QString timerButtonFormHTML(const QString& action, const QString& label, bool current) {
  return QStringLiteral("<form method=\"post\" action=\"/timer\"><button name=\"t\" value=\"") + action +
         QStringLiteral("\"") + outlineUnless(current) + QStringLiteral(">") + label +
         QStringLiteral("</button></form>");
}

QString countdownButtonsHTML(const SignModel& model) {
  QString html;
  for (const double seconds : kCountdownPresets) {
    // Both conditions are needed, since the timer's duration may equal a preset while another
    // overlay is showing. The comparison is exact: a duration that is no preset marks no button.
    const bool current =
        model.overlayKind() == DynamicOverlayKind::countdown && model.timer().countdownDuration == seconds;
    // The cast writes whole seconds, so 90.0 gives "countdown:90"; a fraction in a preset would be
    // dropped from the posted value.
    html += timerButtonFormHTML(QStringLiteral("countdown:") + QString::number(qint64(seconds)),
                                QStringLiteral("\u23F1 ") + SignTimer::formatted(seconds), current);
  }
  return html;
}

}  // namespace

// One form holds the whole grid, and since only the pressed button adds its name and value, each
// press posts a single choice. Labels are escaped, but `field` and the tile values are not, so
// they must be free of quotes and "&". An empty list gives a form without buttons.
QString optionGridHTML(const QString& field, const std::vector<OptionTile>& tiles) {
  QString html = QStringLiteral("<form method=\"post\" action=\"/opt\"><div class=\"optgrid\">");
  for (const OptionTile& tile : tiles) {
    html += QStringLiteral("<button name=\"") + field + QStringLiteral("\" value=\"") + tile.value +
            QStringLiteral("\"") + outlineUnless(tile.selected) + QStringLiteral(">") + htmlEscape(tile.label) +
            QStringLiteral("</button>");
  }
  return html + QStringLiteral("</div></form>");
}

std::vector<OptionTile> lookTiles(const SignLook& look) {
  return enumTiles(look.materialStyle(), [](MaterialStyle style) { return shortName(style); });
}

std::vector<OptionTile> colorTiles(const SignModel& model) {
  std::vector<OptionTile> tiles;
  // Only the named modes get a tile, so a current mode outside that list leaves every tile
  // unmarked.
  for (const ColorMode& mode : ColorMode::namedCases()) {
    tiles.push_back({QString::fromStdString(mode.rawValue()), mode.shortName(), mode == model.colorMode()});
  }
  return tiles;
}

std::vector<OptionTile> sizeTiles(const SignModel& model) {
  // The scale is first turned into a preset, because enumTiles marks a tile by equality with an
  // enumeration value; speedTiles does the same. The lambda is there because `label` is called
  // with several types, and its bare name would not tell the template which one is meant.
  return enumTiles(nearestTextSizePreset(model.textScale()), [](TextSizePreset p) { return label(p); });
}

std::vector<OptionTile> modeTiles(const SignModel& model) {
  return enumTiles(model.playbackMode(), [](PlaybackMode mode) { return label(mode); });
}

std::vector<OptionTile> speedTiles(const SignModel& model) {
  return enumTiles(nearestSpeedPreset(model.scrollSpeedMultiplier()), [](SpeedPreset p) { return label(p); });
}

std::vector<OptionTile> directionTiles(const SignModel& model) {
  return enumTiles(model.scrollAxis(), [](ScrollAxis axis) { return label(axis); });
}

std::vector<OptionTile> effectTiles(const SignModel& model) {
  return enumTiles(model.textEffect(), [](TextEffect effect) { return label(effect); });
}

// The text serves as both the label and the posted value. It is compared with the message before
// escaping, as the escaped form of "A & B" would not equal the raw message. The match is exact,
// including case and spaces.
QString templateButtonHTML(const QString& templateText, const SignModel& model) {
  const QString escaped = htmlEscape(templateText);
  return QStringLiteral("<form method=\"post\" action=\"/msg\"><button name=\"m\" value=\"") + escaped +
         QStringLiteral("\"") + outlineUnless(templateText == model.message()) + QStringLiteral(">") + escaped +
         QStringLiteral("</button></form>");
}

// Lists the system font first, then one group per family in code point order. Faces within a
// family keep their order from `installedFaces`.
QString fontSelectHTML(const SignModel& model, const QString& systemFontLabel,
                       const std::vector<DeviceFonts::Face>& installedFaces) {
  const FontIdKind font = classifyFontId(model.fontId());
  // Any kind of font id other than a device font selects the "system" entry. A device font that is
  // not among the installed faces leaves no option marked, and the browser then shows the first
  // one.
  const bool deviceFont = font.kind == FontIdKind::Case::device;

  std::vector<QString> families;
  // The map holds pointers into `installedFaces`, which stay valid because that vector is not
  // changed here.
  std::map<QString, std::vector<const DeviceFonts::Face*>> facesByFamily;
  for (const DeviceFonts::Face& face : installedFaces) {
    auto& faces = facesByFamily[face.family];
    // An empty list means the family is met for the first time, so the faces of families B, A, B
    // put B and A into `families` once each. The test must come before the push_back, after which
    // the list is no longer empty.
    if (faces.empty()) families.push_back(face.family);
    faces.push_back(&face);
  }
  // Names are kept in a separate vector because the map is ordered by QString's own comparison,
  // which goes by UTF-16 unit.
  std::sort(families.begin(), families.end(), codePointLess);

  QString html = QStringLiteral(
                     "<form method=\"post\" action=\"/opt\"><select name=\"font\" "
                     "onchange=\"this.form.requestSubmit()\"><option value=\"system\"") +
                 (deviceFont ? QString() : QStringLiteral(" selected")) + QStringLiteral(">") + systemFontLabel +
                 QStringLiteral("</option>");
  for (const QString& family : families) {
    html += QStringLiteral("<optgroup label=\"") + htmlEscape(family) + QStringLiteral("\">");
    for (const DeviceFonts::Face* face : facesByFamily[family]) {
      const bool selected = deviceFont && face->postScriptName == font.value;
      html += QStringLiteral("<option value=\"") + htmlEscape(face->postScriptName) + QStringLiteral("\"") +
              (selected ? QStringLiteral(" selected") : QString()) + QStringLiteral(">") + htmlEscape(face->faceName) +
              QStringLiteral("</option>");
    }
    html += QStringLiteral("</optgroup>");
  }
  return html + QStringLiteral("</select></form>");
}

// Still playback offers the effects alone; the other modes offer speed, direction and mirroring
// instead. After a change of mode the page script's swap of main brings in the matching set.
QString motionOptionsHTML(const SignModel& model) {
  if (model.playbackMode() == PlaybackMode::still) {
    return heading(text::kEffectGroup) + optionGridHTML(QStringLiteral("effect"), effectTiles(model));
  }
  return heading(text::kSpeedGroup) + optionGridHTML(QStringLiteral("speed"), speedTiles(model)) +
         heading(text::kDirectionGroup) + optionGridHTML(QStringLiteral("axis"), directionTiles(model)) +
         switchFormHTML(QStringLiteral("mirror"), model.isMirrored(), text::text(text::kMirror));
}

QString timeControlsHTML(const SignModel& model) {
  const DynamicOverlayKind kind = model.overlayKind();
  // The clock button counts as current only while there is no message. A clock together with a
  // message leaves both overlay buttons outlined.
  const bool clockCurrent = kind == DynamicOverlayKind::clock && model.message().isEmpty();

  // The two buttons share a form and differ by value. The page script takes a post naming
  // "overlay" as one that rewrites the message and does not restore the half-typed draft once it
  // went through.
  QString html = QStringLiteral(
                     "<form method=\"post\" action=\"/opt\" class=\"seg\"><button name=\"overlay\" "
                     "value=\"clock\"") +
                 outlineUnless(clockCurrent) + QStringLiteral(">\U0001F55B ") + label(DynamicOverlayKind::clock) +
                 QStringLiteral("</button><button name=\"overlay\" value=\"none\"") +
                 outlineUnless(kind == DynamicOverlayKind::none) + QStringLiteral(">") +
                 htmlEscape(text::text(text::kOverlayOff)) + QStringLiteral("</button></form>");

  // The button of the number form has no name, so that form posts "number" alone.
  html +=
      QStringLiteral("<div class=\"seg\">") + countdownButtonsHTML(model) +
      timerButtonFormHTML(QStringLiteral("stopwatch"), QStringLiteral("\u23F1 ") + label(DynamicOverlayKind::stopwatch),
                          kind == DynamicOverlayKind::stopwatch) +
      QStringLiteral(
          "<form method=\"post\" action=\"/opt\"><input type=\"number\" name=\"number\" min=\"0\" "
          "max=\"9999\" value=\"") +
      QString::number(model.overlayNumber()) + QStringLiteral("\" style=\"width:6em;margin:0\" aria-label=\"") +
      htmlEscape(text::text(text::kNumber)) + QStringLiteral("\"><button>\u2116</button></form></div>");

  // Tests the kind and not `clockCurrent`, so the seconds switch stays available when a message is
  // set as well.
  if (kind == DynamicOverlayKind::clock) {
    html += switchFormHTML(QStringLiteral("seconds"), model.overlayShowsSeconds(), text::text(text::kClockSeconds));
  }
  // These are actions and not choices, so `false` keeps them outlined, and all three appear
  // whether the timer is running or paused.
  if (usesTimer(kind)) {
    html += QStringLiteral("<div class=\"seg\">") +
            timerButtonFormHTML(QStringLiteral("pause"), QStringLiteral("\u23F8"), false) +
            timerButtonFormHTML(QStringLiteral("resume"), QStringLiteral("\u25B6"), false) +
            timerButtonFormHTML(QStringLiteral("reset"), QStringLiteral("\u21BA"), false) + QStringLiteral("</div>");
  }
  return html;
}

}  // namespace lumivane
