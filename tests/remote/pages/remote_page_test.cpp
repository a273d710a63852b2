/*
 * Renders the remote control page from a real sign model, look and comment feed, then inspects the
 * HTML for what is offered and what is marked current. Tests change the state first and call
 * page() or panel() afterwards, because the returned string is a snapshot. A current button is
 * recognised by lacking the outline class, which currentChoices() turns into a list of values. An
 * empty list therefore means that nothing is marked, and more than one value means that the page
 * marks several.
 */
#include "remote/pages/remote_page.h"

#include "audience/audience_comment_feed.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Owns a full set of stores over a temporary settings file, so a test starts from default settings
// and leaves nothing to the next one.
class RemotePageTest : public testing::TempDirTest {
 protected:
  // The base class goes first, as the settings path lies in its temporary directory. Defaults must
  // exist before the model and the look, which are both constructed over it.
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
    feed_ = std::make_unique<AudienceCommentFeed>(nullptr);
  }

  // Model and feed are passed as pointers that may be null, the look as a reference that may not.
  // Fonts and templates are the members below, empty until a test fills them.
  QString page() const {
    return remotePageHTML({model_.get(), *look_, feed_.get(), QStringLiteral("System Heavy"), faces_, templates_});
  }

  // The part of the page inside one tab's panel.
  QString panel(const char* tab) const {
    const QString html = page();
    // Stops after the data-tab value, so the attributes that follow may change without breaking
    // the lookup.
    const QString start = QStringLiteral("<article data-tab=\"%1\"").arg(QLatin1String(tab));
    const qsizetype from = html.indexOf(start);
    // An absent tab yields an empty string, not a failure.
    if (from < 0) return {};
    // The search for the end tag begins at this panel's start, so the end of an earlier panel is
    // not picked up. Panels contain no nested article, which makes the first end tag the right
    // one.
    return html.mid(from, html.indexOf(QStringLiteral("</article>"), from) - from);
  }

  // The values of the buttons named `field` that are marked current (not outlined).
  static QStringList currentChoices(const QString& html, const QString& field) {
    // The closing bracket must follow the value or the outline class directly, so buttons with
    // other attributes are left out. The field name is escaped because it becomes part of the
    // pattern.
    const QRegularExpression button(
        QStringLiteral("<button name=\"%1\" value=\"([^\"]*)\"( class=\"secondary outline\")?>")
            .arg(QRegularExpression::escape(field)));
    QStringList values;
    for (auto it = button.globalMatch(html); it.hasNext();) {
      const auto match = it.next();
      // An optional group that took no part in the match is captured as empty, which here means
      // the button has no outline class and is current. The value is taken as written in the HTML,
      // with entities not decoded.
      if (match.captured(2).isEmpty()) values.push_back(match.captured(1));
    }
    return values;
  }

  // Members are destroyed in reverse order, so the settings outlive the model and the look built
  // on them. Keep defaults_ first.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
  std::unique_ptr<AudienceCommentFeed> feed_;
  std::vector<DeviceFonts::Face> faces_;
  QStringList templates_;
};

TEST_F(RemotePageTest, IsEmptyOnceTheModelIsGone) {
  // Look and feed are still there, so it is the null model alone that empties the page.
  EXPECT_EQ(remotePageHTML({nullptr, *look_, feed_.get(), {}, {}, {}}), QString());
}

TEST_F(RemotePageTest, HeaderKeepsTheLiveImageAndFourTabsBeforeTheirPanels) {
  const QString html = page();
  EXPECT_TRUE(html.startsWith("<!DOCTYPE html><html lang=en data-theme=\"dark\">"));
  EXPECT_TRUE(html.contains("<title>Lumivane Sign</title>"));
  EXPECT_TRUE(html.contains("<img id=\"b\" class=\"frame-img\" src=\"/frame.png\" alt=\"Board preview\">"));
  EXPECT_TRUE(
      html.contains("<button type=\"button\" role=\"tab\" data-tab=\"time\" aria-controls=\"p-time\">"
                    "\U0001F550 Time</button>"));
  // Starting from the end of the header makes the first comparison require that the panels come
  // after it; the later ones require this tab order.
  qsizetype previous = html.indexOf("</header>");
  for (const char* tab : {"msg", "style", "motion", "time"}) {
    SCOPED_TRACE(tab);
    const qsizetype at =
        html.indexOf(QStringLiteral("<article data-tab=\"%1\" role=\"tabpanel\" id=\"p-%1\">").arg(QLatin1String(tab)));
    EXPECT_GT(at, previous);
    previous = at;
  }
  // No panel is hidden in the served page: without script all four show.
  EXPECT_EQ(html.count("<article "), 4);
  EXPECT_TRUE(html.endsWith("</script></body></html>"));
}

TEST_F(RemotePageTest, SizeAndSpeedMarkTheNearestPresetWithTiesToTheSmaller) {
  struct Case {
    double value;
    const char* size;
    const char* speed;
  };
  // The row's value is used for size and speed alike. Speed 2.25 lies midway between slow (1.5)
  // and normal (3.0) and marks slow; 4.5 lies midway between normal and fast (6.0) and marks
  // normal. Just above that, 4.6 marks fast. For size, the change from small to medium falls
  // between 1.5 and 1.7.
  const Case cases[] = {
      {1.0, "small", "slow"},    {1.5, "small", "slow"},   {1.7, "medium", "slow"},  {2.25, "medium", "slow"},
      {2.6, "medium", "normal"}, {2.7, "large", "normal"}, {4.5, "large", "normal"}, {4.6, "large", "fast"},
  };
  // Speed buttons exist only while scrolling; in still mode the speed list would be empty for the
  // whole table.
  model_->assignPlaybackMode(PlaybackMode::scrolling);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    model_->assignTextScale(c.value);
    model_->assignScrollSpeedMultiplier(c.value);
    const QString html = page();
    // Comparing with a one-element list also rules out two presets being marked at once.
    EXPECT_EQ(currentChoices(html, "size"), QStringList{c.size});
    EXPECT_EQ(currentChoices(html, "speed"), QStringList{c.speed});
  }
}

TEST_F(RemotePageTest, LookAndColorMarkTheStoredChoiceAndACustomColorMarksNone) {
  look_->setMaterialStyle(MaterialStyle::throughHole);
  model_->assignColorMode(ColorMode::named(ColorMode::Kind::warmWhite));
  QString html = page();
  EXPECT_EQ(currentChoices(html, "look"), QStringList{"throughHole"});
  // The value is the identifier that gets posted and the label is what people read, so the two may
  // differ.
  EXPECT_TRUE(html.contains("value=\"throughHole\">DOME</button>"));
  EXPECT_EQ(currentChoices(html, "color"), QStringList{"warmWhite"});

  model_->assignColorMode(ColorMode::custom({0x12, 0x34, 0x56}));
  html = page();
  // A custom colour equals none of the presets, so none is marked, yet the seven buttons below
  // must still be offered.
  EXPECT_EQ(currentChoices(html, "color"), QStringList());
  EXPECT_EQ(html.count("name=\"color\""), 7);
}

TEST_F(RemotePageTest, MotionPanelOffersSpeedDirectionAndMirrorOnlyWhileScrolling) {
  model_->assignPlaybackMode(PlaybackMode::scrolling);
  model_->assignScrollAxis(ScrollAxis::vertical);
  model_->assignIsMirrored(true);
  // Rendered after the three assignments; later changes to the model need another panel() call.
  QString motion = panel("motion");
  EXPECT_EQ(currentChoices(motion, "mode"), QStringList{"scrolling"});
  EXPECT_EQ(currentChoices(motion, "axis"), QStringList{"vertical"});
  EXPECT_TRUE(motion.contains("name=\"speed\""));
  EXPECT_FALSE(motion.contains("name=\"effect\""));
  // A browser posts nothing for an unchecked box. The hidden 0 ahead of it makes switching off
  // visible to the receiver, and when the box is checked both values are posted with the 1 last.
  // The order of the two inputs therefore matters.
  EXPECT_TRUE(
      motion.contains("<input type=\"hidden\" name=\"mirror\" value=\"0\"><label class=\"sw\">"
                      "<input type=\"checkbox\" name=\"mirror\" value=\"1\" checked "
                      "onchange=\"this.form.requestSubmit()\">Mirror</label>"));

  model_->assignIsMirrored(false);
  // With "checked" absent, onchange follows the value directly; this adjacency is what shows the
  // box is off.
  EXPECT_TRUE(panel("motion").contains("value=\"1\" onchange="));

  // Still mode swaps the panel's content: effects appear, and the scrolling controls checked below
  // must vanish.
  model_->assignPlaybackMode(PlaybackMode::still);
  model_->assignTextEffect(TextEffect::matrixRain);
  motion = panel("motion");
  EXPECT_EQ(currentChoices(motion, "effect"), QStringList{"matrixRain"});
  EXPECT_TRUE(motion.contains("value=\"matrixRain\">Matrix</button>"));
  for (const char* absent : {"name=\"speed\"", "name=\"axis\"", "name=\"mirror\""}) {
    EXPECT_FALSE(motion.contains(QLatin1String(absent))) << absent;
  }
}

TEST_F(RemotePageTest, TimePanelFollowsTheOverlayKind) {
  struct Case {
    const char* name;
    DynamicOverlayKind kind;
    const char* message;
    double countdown;
    QStringList overlay, timer;
    bool secondsSwitch, timerButtons;
  };
  // Clock is marked only over an empty message, so with "Hi" on the sign no overlay button is
  // current. A countdown is marked by its duration: 1200 matches an offered button, while 90
  // matches none and still shows the pause and reset buttons. Those depend on the overlay kind,
  // not on a marked choice.
  const Case cases[] = {
      {"clock over an empty message", DynamicOverlayKind::clock, "", 300, {"clock"}, {}, true, false},
      {"clock with a message", DynamicOverlayKind::clock, "Hi", 300, {}, {}, true, false},
      {"no overlay", DynamicOverlayKind::none, "Hi", 300, {"none"}, {}, false, false},
      {"number", DynamicOverlayKind::number, "", 300, {}, {}, false, false},
      {"offered countdown", DynamicOverlayKind::countdown, "", 1200, {}, {"countdown:1200"}, false, true},
      {"countdown not offered", DynamicOverlayKind::countdown, "", 90, {}, {}, false, true},
      {"stopwatch", DynamicOverlayKind::stopwatch, "", 300, {}, {"stopwatch"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->assignOverlayKind(c.kind);
    model_->assignMessage(QString::fromUtf8(c.message));
    // A new timer replaces the old one on each row, so no state carries over from the row before.
    SignTimer timer;
    timer.countdownDuration = c.countdown;
    model_->assignTimer(timer);
    const QString time = panel("time");
    EXPECT_EQ(currentChoices(time, "overlay"), c.overlay);
    EXPECT_EQ(currentChoices(time, "t"), c.timer);
    EXPECT_EQ(time.contains("name=\"seconds\""), c.secondsSwitch);
    EXPECT_EQ(time.contains("value=\"pause\""), c.timerButtons);
    // Reset is an action and not a state, so it is outlined even while a timer is shown.
    EXPECT_EQ(time.contains("value=\"reset\" class=\"secondary outline\">\u21BA</button>"), c.timerButtons);
  }
}

TEST_F(RemotePageTest, TimePanelShowsCountdownsNumberAndSecondsSwitch) {
  model_->assignOverlayKind(DynamicOverlayKind::clock);
  model_->assignOverlayShowsSeconds(true);
  model_->assignOverlayNumber(42);
  const QString time = panel("time");
  // The fragments start inside the value attribute and end in the label, tying the posted seconds
  // to the shown time: 60 reads 1:00 and 1800 reads 30:00. Both are outlined because the clock is
  // the current overlay.
  for (const char* countdown : {"countdown:60\" class=\"secondary outline\">\u23F1 1:00",
                                "countdown:1800\" class=\"secondary outline\">\u23F1 30:00"}) {
    EXPECT_TRUE(time.contains(QString::fromUtf8(countdown))) << countdown;
  }
  // The field is filled with the stored number even though the clock is showing, so switching to
  // the number overlay starts from the last value.
  EXPECT_TRUE(
      time.contains("<input type=\"number\" name=\"number\" min=\"0\" max=\"9999\" value=\"42\" "
                    "style=\"width:6em;margin:0\" aria-label=\"Number\"><button>\u2116</button>"));
  EXPECT_TRUE(
      time.contains("<input type=\"checkbox\" name=\"seconds\" value=\"1\" checked "
                    "onchange=\"this.form.requestSubmit()\">Clock Seconds</label>"));
}

TEST_F(RemotePageTest, MessageAndTemplatesAreEscapedAndTheCurrentTemplateMarked) {
  model_->assignMessage(QStringLiteral("a & \"b\" <c> it's"));
  EXPECT_TRUE(
      page().contains("<textarea name=\"m\" rows=\"2\" placeholder=\"Enter a message\">"
                      "a &amp; &quot;b&quot; &lt;c&gt; it's</textarea>"));

  const QString twoLines = QStringLiteral("Now open\n10:00 \u2013 19:00");
  // The first template is also the first line of the second, so marking by prefix would mark both.
  // The third holds a markup character for the escaping check.
  templates_ = {QStringLiteral("Now open"), twoLines, QStringLiteral("<3")};
  model_->assignMessage(twoLines);
  const QString message = panel("msg");
  // The line break survives in the value attribute, and the whole text must equal the message for
  // the template to be marked.
  EXPECT_EQ(currentChoices(message, "m"), QStringList{twoLines});
  // Value and label are both escaped; the browser posts the decoded "<3".
  EXPECT_TRUE(message.contains("<button name=\"m\" value=\"&lt;3\" class=\"secondary outline\">&lt;3</button>"));
}

TEST_F(RemotePageTest, CommentSectionOnlyWhileTheFeedTakesComments) {
  const QString on = panel("msg");
  EXPECT_TRUE(
      on.contains("<h2>Audience comments</h2><form method=\"post\" action=\"/comment\" class=\"sendrow\">"
                  "<input name=\"c\""));
  EXPECT_TRUE(on.contains("<p class=\"hint\">Comments sweep across the board once, then fade.</p>"));

  // Switching comments off and losing the feed are tested in turn, and both must remove every
  // trace of the comment path.
  feed_->setCommentsEnabled(false);
  EXPECT_FALSE(page().contains("/comment"));
  feed_.reset();
  EXPECT_FALSE(page().contains("/comment"));
  // Guards the two checks above, which an empty page would also pass.
  EXPECT_FALSE(page().isEmpty());
}

TEST_F(RemotePageTest, FontSelectGroupsFacesByFamilyAndMarksTheModelsFont) {
  // Given out of order: families are sorted in the page, but faces keep their given order inside a
  // family, so Amp's Regular stays ahead of its Italic. The odd style name checks escaping.
  faces_ = {{"Zed-Bold", "zed", "Bold"},
            {"Amp-Regular", "Amp", "Regular"},
            {"Zed-Regular", "zed", "Regular"},
            {"Amp-Italic", "Amp", "It<alic"}};
  // Renders the panel afresh on each call, so it reflects the font assigned just before.
  const auto selected = [this] {
    const QRegularExpression option(QStringLiteral("<option value=\"([^\"]*)\" selected>"));
    QStringList values;
    for (auto it = option.globalMatch(panel("style")); it.hasNext();) values.push_back(it.next().captured(1));
    return values;
  };

  // An identifier without the "device:" prefix is no installed face, so the system entry stands
  // for it.
  model_->assignFontId(QStringLiteral("some-catalogue-font"));
  EXPECT_EQ(selected(), QStringList{"system"});
  const QString style = panel("style");
  EXPECT_TRUE(
      style.contains("<select name=\"font\" onchange=\"this.form.requestSubmit()\">"
                     "<option value=\"system\" selected>System Heavy</option>"
                     "<optgroup label=\"Amp\"><option value=\"Amp-Regular\">Regular</option>"
                     "<option value=\"Amp-Italic\">It&lt;alic</option></optgroup>"
                     "<optgroup label=\"zed\"><option value=\"Zed-Bold\">Bold</option>"
                     "<option value=\"Zed-Regular\">Regular</option></optgroup></select>"));

  model_->assignFontId(QStringLiteral("device:Zed-Regular"));
  // The option's value is the face name without the "device:" prefix that the model stores.
  EXPECT_EQ(selected(), QStringList{"Zed-Regular"});
  // A device face that is no longer installed marks nothing.
  model_->assignFontId(QStringLiteral("device:Gone-Bold"));
  // The system entry must not step in here: a device font was chosen, even if it cannot be
  // offered.
  EXPECT_EQ(selected(), QStringList());
}

}  // namespace
}  // namespace lumivane
