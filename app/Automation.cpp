/*
 * Parses a text script of timed commands and replays it against a running world, driving input,
 * ads and game states and writing state dumps. Load reads the file and Parse checks the verbs and
 * their arguments up front, so Run relies on those checks and does not repeat them. BeforeFrame,
 * meant to be called once per frame, walks the commands in script order and hands each due one to
 * Run. A failure or a quit is remembered and makes later calls run no more commands, while mouse
 * releases are carried over from one call to the next.
 */
#include "app/Automation.h"

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/json/JsonText.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "engine/ui/RectTransform.h"

namespace larnwick {

namespace {

// Arguments each verb takes, for the parser: {verb, {min, max}}.
const std::map<std::string, std::pair<std::size_t, std::size_t>> kVerbs = {
    {"key", {2, 2}},   {"mouse", {2, 3}}, {"wheel", {1, 1}}, {"touch", {4, 4}},     {"tap", {2, 2}},
    {"ads", {1, 2}},   {"raise", {1, 1}}, {"dump", {0, 64}}, {"screenshot", {1, 1}}, {"quit", {0, 0}},
    {"click", {1, 1}},
};

// The names `raise` accepts. Parse rejects any other name, which is why Run can look the state up
// with at().
const std::map<std::string, GameState> kStates = {
    {"cheese", GameState::cheese},
    {"greenKey", GameState::greenKey},
    {"blueKey", GameState::blueKey},
    {"redKey", GameState::redKey},
    {"board", GameState::board},
    {"violetDoor", GameState::violetDoor},
    {"win_one_chapter", GameState::win_one_chapter},
    {"lose", GameState::lose},
    {"followRat", GameState::followRat},
    {"notFollowRat", GameState::notFollowRat},
    {"restartGame", GameState::restartGame},
    {"continueGame", GameState::continueGame},
    {"pauseGame", GameState::pauseGame},
    {"boostSpeed", GameState::boostSpeed},
    {"boostBox", GameState::boostBox},
    {"resetPositionRat", GameState::resetPositionRat},
    {"startGame", GameState::startGame},
    {"mainMenu", GameState::mainMenu},
    {"interShow", GameState::interShow},
    {"initGame", GameState::initGame},
};

// Succeeds only if the whole text is one number: "12" passes, while "12px" and an empty text fail.
// The caller must not use `out` after a failure.
template <class T>
bool Number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Returns -1 for an unknown name. Parse turns that into an error, so Run passes on 0, 1 or 2.
int MouseButtonNumber(const std::string& name) {
  if (name == "left") return 0;
  if (name == "right") return 1;
  if (name == "middle") return 2;
  return -1;
}

}  // namespace

// Stops at the first bad line, putting file, line number and reason in `error` and returning
// nothing. A script is therefore accepted as a whole or not at all; an empty text gives an empty
// script.
std::optional<AutomationScript> AutomationScript::Parse(const std::string& text, const std::string& file,
                                                        std::string& error) {
  AutomationScript script;
  script.file = file;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  // Times and frames are tracked separately, so each kind is checked for order only against
  // earlier lines of its own kind.
  double lastSeconds = 0.0;
  long lastFrame = 0;
  auto fail = [&](const std::string& message) {
    error = file + ":" + std::to_string(lineNumber) + ": " + message;
    return std::nullopt;
  };
  while (std::getline(lines, raw)) {
    ++lineNumber;
    // Everything from '#' on is a comment. Without one, find returns npos and substr keeps the
    // whole line.
    std::string content = raw.substr(0, raw.find('#'));
    std::istringstream words(content);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    if (tokens.empty()) continue;
    // Even a command without arguments has three words, as in `at 2 quit`.
    if (tokens.size() < 3) return fail("expected 'at SECONDS' or 'frame N' followed by a command");

    AutomationCommand command;
    command.line = lineNumber;
    if (tokens[0] == "at") {
      if (!Number(tokens[1], command.seconds) || command.seconds < 0) return fail("bad time '" + tokens[1] + "'");
      // Equal times are allowed, so several commands can share one moment and run in the order
      // written.
      if (command.seconds < lastSeconds) return fail("times must not go backwards");
      lastSeconds = command.seconds;
    } else if (tokens[0] == "frame") {
      command.byFrame = true;
      if (!Number(tokens[1], command.frame) || command.frame < 0) return fail("bad frame '" + tokens[1] + "'");
      if (command.frame < lastFrame) return fail("frames must not go backwards");
      lastFrame = command.frame;
    } else {
      return fail("a line starts with 'at' or 'frame', not '" + tokens[0] + "'");
    }
    command.verb = tokens[2];
    command.args.assign(tokens.begin() + 3, tokens.end());
    auto verb = kVerbs.find(command.verb);
    if (verb == kVerbs.end()) return fail("unknown command '" + command.verb + "'");
    // This check must come before the ones below, which read args[0] and args[1] without testing
    // the size again.
    if (command.args.size() < verb->second.first || command.args.size() > verb->second.second) {
      return fail("wrong number of arguments for '" + command.verb + "'");
    }
    if (command.verb == "key") {
      if (command.args[0] != "down" && command.args[0] != "up") return fail("key takes down or up");
      if (!engine::KeyFromName(command.args[1])) return fail("unknown key '" + command.args[1] + "'");
    }
    if (command.verb == "raise" && !kStates.count(command.args[0])) {
      return fail("unknown game state '" + command.args[0] + "'");
    }
    // Used just to test that the arguments are numbers; the values are dropped, and Run converts
    // the stored text again.
    float x = 0;
    float y = 0;
    int id = 0;
    if (command.verb == "tap" && (!Number(command.args[0], x) || !Number(command.args[1], y))) {
      return fail("tap takes X Y in pixels");
    }
    if (command.verb == "wheel" && !Number(command.args[0], x)) return fail("wheel takes a number");
    if (command.verb == "touch") {
      const std::string& phase = command.args[0];
      if ((phase != "begin" && phase != "move" && phase != "end") || !Number(command.args[1], id) ||
          !Number(command.args[2], x) || !Number(command.args[3], y)) {
        return fail("touch takes begin|move|end ID X Y");
      }
    }
    if (command.verb == "mouse") {
      const std::string& action = command.args[0];
      // The verb table allows two or three arguments for mouse, so the exact count is settled here
      // by action: three for move, two for down and up.
      bool ok = action == "move" ? command.args.size() == 3 && Number(command.args[1], x) && Number(command.args[2], y)
                : (action == "down" || action == "up") ? command.args.size() == 2 && MouseButtonNumber(command.args[1]) >= 0
                                                        : false;
      if (!ok) return fail("mouse takes move X Y, or down|up left|right|middle");
    }
    if (command.verb == "ads") {
      const std::string& action = command.args[0];
      bool ok = (action == "ready" && command.args.size() == 2 &&
                 (command.args[1] == "interstitial" || command.args[1] == "rewarded")) ||
                ((action == "complete" || action == "close") && command.args.size() == 1);
      if (!ok) return fail("ads takes ready interstitial|rewarded, complete or close");
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

std::optional<AutomationScript> AutomationScript::Load(const std::string& path, std::string& error) {
  // Binary mode leaves any carriage returns in the text; Parse splits words on whitespace, which
  // drops them.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

Automation::Automation(AutomationScript script, engine::World& world, std::ostream& out)
    : script_(std::move(script)), world_(world), out_(out) {}

// Releases the buttons queued by the previous call, then runs every command that has come due,
// possibly several in one frame.
void Automation::BeforeFrame() {
  engine::Input* input = world_.Find<engine::Input>();
  // Releases come before the check for a failed or finished script, so a button pressed by the
  // last tap or click does not stay down.
  for (int button : releaseNextFrame_) {
    if (input) input->MouseButton(button, false);
  }
  releaseNextFrame_.clear();
  if (failed_ || quit_) return;
  const engine::Time& time = world_.time();
  while (next_ < script_.commands.size()) {
    const AutomationCommand& command = script_.commands[next_];
    // The tolerance lets a command run on the frame whose clock falls a rounding error short of
    // its time.
    bool due = command.byFrame ? time.frameCount >= command.frame
                               : time.unscaledTime + engine::kTimeTolerance >= command.seconds;
    // A command that is not due holds back all those after it: with `frame 100` followed by `at
    // 0.5`, the second waits for frame 100 even if half a second passed long before.
    if (!due) return;
    // Advanced before the command runs, so a command is never tried twice, even if it fails.
    ++next_;
    if (!Run(command)) return;
  }
}

// Logs the message with the script's file and line, and sets the flag that keeps later frames from
// running commands.
void Automation::Fail(const AutomationCommand& command, const std::string& message) {
  failed_ = true;
  world_.log().Error(script_.file + ":" + std::to_string(command.line) + ": " + message);
}

// Returns false only after Fail has been called, and BeforeFrame then stops at once. The arguments
// must have passed Parse, since they are indexed and converted here without checks.
bool Automation::Run(const AutomationCommand& command) {
  const auto& a = command.args;
  engine::Input* input = world_.Find<engine::Input>();
  auto number = [](const std::string& text) {
    float value = 0;
    Number(text, value);
    return value;
  };
  // Tested once for all the verbs that use `input`, so their branches below can dereference it.
  if ((command.verb == "key" || command.verb == "mouse" || command.verb == "wheel" || command.verb == "touch" ||
       command.verb == "tap" || command.verb == "click") &&
      !input) {
    Fail(command, "the game has no input");
    return false;
  }
  if (command.verb == "key") {
    // KeyFromName gives an empty result for an unknown name; Parse has already refused those, so
    // it can be dereferenced.
    engine::Key key = *engine::KeyFromName(a[1]);
    a[0] == "down" ? input->KeyDown(key) : input->KeyUp(key);
  } else if (command.verb == "mouse") {
    if (a[0] == "move") {
      input->MouseMove({number(a[1]), number(a[2])});
    } else {
      input->MouseButton(MouseButtonNumber(a[1]), a[0] == "down");
    }
  } else if (command.verb == "wheel") {
    input->MouseWheel(number(a[0]));
  } else if (command.verb == "touch") {
    int id = 0;
    Number(a[1], id);
    glm::vec2 at{number(a[2]), number(a[3])};
    if (a[0] == "begin") input->TouchBegan(id, at);
    if (a[0] == "move") input->TouchMoved(id, at);
    if (a[0] == "end") input->TouchEnded(id, at);
  } else if (command.verb == "tap") {
    // The pointer moves first so that the press lands on the given point. The release waits for
    // the next BeforeFrame, which leaves the button down for the frame in between.
    input->MouseMove({number(a[0]), number(a[1])});
    input->MouseButton(0, true);
    releaseNextFrame_.push_back(0);
  } else if (command.verb == "click") {
    engine::SceneObject* object = world_.FindObject(a[0]);
    // A missing object and an object without a RectTransform both leave `rect` empty and give the
    // same error.
    engine::Ref<engine::RectTransform> rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
      Fail(command, "no user-interface object '" + a[0] + "' to click");
      return false;
    }
    // Clicks go through the pointer at the centre of the object's screen rectangle, not to the
    // object directly, so they follow the same input path as a tap.
    input->MouseMove(rect->ScreenRect().center());
    input->MouseButton(0, true);
    releaseNextFrame_.push_back(0);
  } else if (command.verb == "ads") {
    auto* ads = world_.Find<engine::LocalAdsNetwork>();
    if (!ads) {
      Fail(command, "the game has no local ads network");
      return false;
    }
    if (a[0] == "ready") ads->MakeReady(a[1] == "rewarded" ? engine::AdType::Rewarded : engine::AdType::Interstitial);
    if (a[0] == "complete") ads->Complete();
    if (a[0] == "close") ads->Close();
  } else if (command.verb == "raise") {
    engine::SceneObject* object = world_.FindObject("GameManager");
    engine::Ref<GameManager> hub = object ? object->GetComponent<GameManager>() : engine::Ref<GameManager>();
    if (!hub) {
      Fail(command, "no GameManager to raise '" + a[0] + "' on");
      return false;
    }
    // Guard reports whether the broadcast succeeded; a failure there ends the script, like any
    // other failed command.
    bool ok = world_.Guard("raise " + a[0], [&] { hub->UpdateGameState(kStates.at(a[0])); });
    if (!ok) {
      Fail(command, "raising '" + a[0] + "' failed");
      return false;
    }
  } else if (command.verb == "dump") {
    Dump(command);
  } else if (command.verb == "screenshot") {
    // This text is reported as it stands when no screenshot function has been set.
    std::string error = "screenshots need the window: run without --headless";
    if (!screenshot || !screenshot(a[0], error)) {
      Fail(command, error);
      return false;
    }
  } else if (command.verb == "quit") {
    quit_ = true;
  } else {
    // Reached when a verb is listed in kVerbs but has no branch above; a new verb needs both.
    Fail(command, "'" + command.verb + "' is not available in this build");
    return false;
  }
  return true;
}

// Writes one JSON object, prefixed with "dump ", describing the clock, scene, coins, saved record,
// ads and the objects named in the arguments. Missing parts do not fail the command.
void Automation::Dump(const AutomationCommand& command) {
  const engine::Time& time = world_.time();
  engine::Json dump = engine::Json::Object();
  dump.Set("line", command.line);
  dump.Set("frame", time.frameCount);
  dump.Set("time", time.time);
  dump.Set("unscaledTime", time.unscaledTime);
  dump.Set("timeScale", time.timeScale);
  dump.Set("scene", world_.activeScene().buildIndex());
  engine::SceneObject* moneyObject = world_.FindObject("MoneyManager");
  engine::Ref<MoneyManager> money = moneyObject ? moneyObject->GetComponent<MoneyManager>() : engine::Ref<MoneyManager>();
  // Without a money manager the coin entry is an empty Json value, which keeps it distinct from a
  // balance of 0.
  dump.Set("coin", money ? engine::Json(money->GetCoin()) : engine::Json());
  engine::Json record;
  if (auto* store = world_.Find<engine::PreferenceStore>()) {
    // If the stored text does not parse, `record` stays empty and the dump carries on.
    engine::JsonParseResult parsed = engine::ParseJson(store->GetString("saveLocal"));
    if (parsed.value) record = std::move(*parsed.value);
  }
  dump.Set("record", record);
  // Unlike coin and record, the ads entry is left out altogether when there is no local network.
  if (auto* ads = world_.Find<engine::LocalAdsNetwork>()) {
    engine::Json state = engine::Json::Object();
    state.Set("banner", ads->bannerActive());
    auto shown = ads->shownAd();
    state.Set("showing", !shown ? engine::Json() : engine::Json(*shown == engine::AdType::Rewarded ? "rewarded" : "interstitial"));
    state.Set("shownCount", static_cast<int>(ads->shownAds().size()));
    dump.Set("ads", state);
  }
  engine::Json objects = engine::Json::Object();
  for (const std::string& name : command.args) {
    engine::SceneObject* object = world_.FindObject(name);
    if (!object) {
      // A name that is not found still gets an empty entry, so a reader can tell a missing object
      // from one that was never asked for.
      objects.Set(name, engine::Json());
      continue;
    }
    engine::Json entry = engine::Json::Object();
    entry.Set("active", object->activeInHierarchy());
    entry.Set("activeSelf", object->activeSelf());
    // An object with neither kind of label has no text entry; if it has both, Label wins.
    if (auto label = object->GetComponent<engine::Label>()) {
      entry.Set("text", label->text());
    } else if (auto legacy = object->GetComponent<engine::LegacyLabel>()) {
      entry.Set("text", legacy->text());
    }
    objects.Set(name, entry);
  }
  dump.Set("objects", objects);
  // std::endl flushes, so each dump is passed on at once and not held in the buffer until the run
  // ends.
  out_ << "dump " << engine::DumpJson(dump) << std::endl;
}

}  // namespace larnwick
