/*
 * Keeps the state of an audio middleware for one engine: the loaded banks, the events playing, and
 * the switch, state and parameter values that were set. A call finds this state through E(), is
 * checked against the banks, changes the state if accepted, and in most cases is recorded in a
 * ring of calls even when refused. Events end by elapsed time or by being marked as ending; Pump,
 * hooked into the engine's Audio phase, removes them, records their end and runs their callbacks.
 * Term empties the state and has later calls refused until Init, after which the banks must be
 * loaded again.
 */
#include "engine/audio/aurix.h"

#include "engine/core/ring_log.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/aurix_bank.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "engine/resources/resources.h"

namespace engine {

// Handed out by reference, so the string needs static life.
const std::string& AurixName::Empty() {
  static const std::string empty;
  return empty;
}

std::ostream& operator<<(std::ostream& out, const AurixName& name) { return out << name.str(); }

// Every name one middleware engine has recorded or reported, each stored once; an entry
// never moves or goes, so the names handed out stay valid as long as the engine.
class AurixNameTable {
 public:
  // Empty text gets a default name and no entry. The pointer to the entry stays good because an
  // unordered_set keeps its elements in place when it rehashes.
  AurixName Intern(std::string_view text) {
    if (text.empty()) return {};
    auto it = names_.find(text);
    if (it == names_.end()) it = names_.emplace(text).first;
    return AurixName(&*it);
  }

 private:
  // The transparent hash, together with equal_to<>, lets find take a string_view, so looking up a
  // known name builds no std::string.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> names_;
};

namespace {

// One posted event until its end is delivered. It copies what it needs from the bank, so unloading
// the bank does not disturb it. The emitter's id and name are copied too, because they are still
// reported after the object itself is gone.
struct PlayingEvent {
  AurixPlayingId id = 0;
  AurixId eventId = 0;
  AurixName name;
  float bankDuration = 0;
  bool loops = false;
  double elapsed = 0;
  // The frame of the post; Pump does not add that frame's time.
  int postFrame = 0;
  // Set by Pump, StopAll or EndEvent. The entry stays in the list until the next Pump, but the
  // queries already count it as stopped.
  bool ending = false;
  Ref<GameObject> emitter;
  int emitterId = 0;
  AurixName emitterName;
  std::uint32_t flags = 0;
  AurixCallback callback;
  std::any cookie;
};

struct LoadedBank {
  std::string name;
  AurixId id = 0;
  AurixBank bank;
};

// The middleware's state in one engine.
struct AurixEngine final : EngineService {
  AurixEngine() {
    // Up to 64 playing events and 16 ending in one frame fit without growing a vector.
    playing.reserve(64);
    ended.reserve(16);
    delivering.reserve(16);
    // The hook captures this, so the destructor has to remove it while the engine still exists.
    hook = Engine::Get().AddHook(Engine::Phase::Audio, Engine::HookOrder::AudioCallbacks,
                                 [this] { Pump(); });
  }
  ~AurixEngine() override {
    if (Engine::Exists()) Engine::Get().RemoveHook(hook);
  }

  AurixNameTable names;  // first, so it outlives every name handed out below
  int hook = 0;
  bool initialized = true;
  bool suspended = false;
  std::vector<std::unique_ptr<LoadedBank>> banks;
  std::vector<PlayingEvent> playing, ended, delivering;
  AurixPlayingId nextId = 1;
  // Keyed by parameter id and the emitter's instance id; the switches are keyed the same way, by
  // group id.
  std::map<std::pair<AurixId, int>, float> objectRtpc;
  std::map<AurixId, float> globalRtpc;
  std::map<AurixId, AurixId> states;
  std::map<std::pair<AurixId, int>, AurixId> switches;
  RingLog<AurixCall> calls{Aurix::kRecordCapacity};
  // Not reset by ClearCalls or Term, so numbers keep rising across both.
  std::uint64_t sequence = 0;
  std::unordered_map<AurixId, float> durationOverride;
  std::optional<float> allDurations;
  struct Warning {
    std::string_view what;  // a literal
    const std::string* name;
    const std::string* value;
  };
  std::vector<Warning> warned;

  void Pump();
  // An override for the event wins over the one for all events, which wins over the bank's value:
  // with 2 s in the bank, 0.5 for all and 1 for this event, the result is 1. Pump asks again for
  // each update, so a change also reaches events that are already playing.
  float DurationOf(const PlayingEvent& p) const {
    auto it = durationOverride.find(p.eventId);
    if (it != durationOverride.end()) return it->second;
    return allDurations ? *allDurations : p.bankDuration;
  }
  // Names a state or switch as "group/value". Repeating a warned name allocates nothing.
  void WarnOnce(std::string_view what, std::string_view name) { WarnOnce(what, name, {}, false); }
  void WarnOnce(std::string_view what, std::string_view group, std::string_view value) {
    WarnOnce(what, group, value, true);
  }
  void WarnOnce(std::string_view what, std::string_view name, std::string_view value,
                bool withValue) {
    // A name is stored once, so equal names have equal addresses and the loop can compare
    // pointers. The text in what is compared by content, but only its view is kept, which is why
    // it has to be a literal.
    const std::string* n = &names.Intern(name).str();
    const std::string* v = &names.Intern(value).str();
    for (const Warning& w : warned) {
      if (w.what == what && w.name == n && w.value == v) return;
    }
    warned.push_back({what, n, v});
    if (withValue) {
      Debug::LogWarning("Aurix: no {0} named '{1}/{2}' in the loaded banks", what, name, value);
    } else {
      Debug::LogWarning("Aurix: no {0} named '{1}' in the loaded banks", what, name);
    }
  }
};

AurixEngine& E() { return Engine::Get().Service<AurixEngine>(); }

// Writes the fields common to all calls and returns the slot, so the caller can add value, number
// or playing id. Do that before anything else is recorded, since a later push may reuse the slot.
AurixCall& Record(AurixEngine& e, AurixOp op, AurixResult result, std::string_view name,
                  GameObject* emitter = nullptr) {
  // A reused slot: every field is written again. Names are interned, so a call with
  // names recorded before allocates nothing, whether the ring is full or not.
  AurixCall& c = e.calls.Push();
  c.sequence = ++e.sequence;
  c.op = op;
  c.result = result;
  c.name = e.names.Intern(name);
  c.value = {};
  c.number = 0;
  c.playingId = 0;
  c.emitterId = emitter ? emitter->GetInstanceID() : 0;
  c.emitterName = emitter ? e.names.Intern(emitter->name()) : AurixName();
  c.frame = Time::frameCount();
  c.time = Time::timeAsDouble();
  return c;
}

// The caller must have finished filling the record, as this reads value, number and playingId from
// it.
void TraceCall(const char* kind, const AurixCall& c) {
  // Leaves before any JSON is built when tracing is off.
  if (!Trace::enabled()) return;
  nlohmann::json j;
  if (c.op == AurixOp::PostEvent) {
    j = {{"name", c.name.str()}, {"playingId", c.playingId}};
  } else if (c.op == AurixOp::SetState) {
    j = {{"group", c.name.str()}, {"value", c.value.str()}};
  } else if (c.op == AurixOp::SetSwitch) {
    j = {{"group", c.name.str()}, {"value", c.value.str()}};
  } else if (c.op == AurixOp::SetRTPC) {
    j = {{"name", c.name.str()}, {"value", c.number}};
  } else {
    j = nlohmann::json::object();
  }
  // States and global parameters belong to no object, so they get no emitter field. Other calls
  // without an emitter write an explicit null, as StopAll() does.
  if (c.op != AurixOp::SetState && !(c.op == AurixOp::SetRTPC && c.emitterId == 0)) {
    if (c.emitterId != 0) {
      j["emitter"] = c.emitterName.str();
      j["emitterId"] = c.emitterId;
    } else {
      j["emitter"] = nullptr;
    }
  }
  // The field appears only for failures; a trace entry without it means success.
  if (c.result != AurixResult::Success) j["result"] = ToString(c.result);
  Trace::Emit(kind, j);
}

// Banks are searched in load order, so when two define the same id, the one loaded first wins.
const AurixBank::Event* FindEvent(const AurixEngine& e, AurixId id) {
  for (const auto& b : e.banks) {
    if (const AurixBank::Event* ev = b->bank.FindEvent(id)) return ev;
  }
  return nullptr;
}

// Returns the first non-null result of find over the banks, or null. The front() in the return
// type is never evaluated, only its type is used, so an empty bank list is fine. The finder must
// return a pointer.
template <typename Finder>
auto FindIn(const AurixEngine& e, Finder find) -> decltype(find(e.banks.front()->bank)) {
  for (const auto& b : e.banks) {
    if (auto* found = find(b->bank)) return found;
  }
  return nullptr;
}

// The common refusals, in the order the middleware checks them.
AurixResult Check(AurixEngine& e, std::string_view name, bool needsEmitter, GameObject* emitter) {
  if (!e.initialized) return AurixResult::NotInitialized;
  if (name.empty() || (needsEmitter && !emitter)) return AurixResult::InvalidParameter;
  if (e.banks.empty()) return AurixResult::BankNotLoaded;
  return AurixResult::Success;
}

// Parses into a separate object first, so unreadable text adds nothing to the bank list and leaves
// bankId alone. Problems are logged either way; a bank that has some but is still readable is
// loaded.
AurixResult LoadParsed(AurixEngine& e, std::string_view name, std::string_view json,
                       std::string_view source, AurixId& bankId) {
  auto loaded = std::make_unique<LoadedBank>();
  loaded->name = name;
  loaded->id = AurixHash(name);
  AurixBank::ParseReport report = AurixBank::Parse(json, loaded->bank);
  for (const std::string& p : report.problems) Debug::LogError("Aurix: {0}: {1}", source, p);
  if (!report.readable) return AurixResult::InvalidFile;
  bankId = loaded->id;
  // Its event names go into the table now, so an event's first post allocates nothing.
  for (const AurixBank::Event& ev : loaded->bank.events()) e.names.Intern(ev.name);
  e.banks.push_back(std::move(loaded));
  return AurixResult::Success;
}

// Works in three steps: mark the events that are over, move them out of the playing list, then
// record and call back. Posting order is kept throughout, so callbacks of events ending in one
// frame run in the order the events were posted.
void AurixEngine::Pump() {
  if (!initialized) return;
  // Unscaled time, so slowing the game does not stretch its sounds.
  const double dt = Time::unscaledDeltaTime();
  const int frame = Time::frameCount();
  bool any = false;
  for (PlayingEvent& p : playing) {
    if (!p.ending) {
      if (p.emitterId != 0 && !p.emitter) {
        // Tested before suspended, so a lost emitter ends its events even during suspension. The
        // same holds for events already marked by a stop.
        p.ending = true;  // the emitter is gone, and its sounds with it
      } else if (!suspended) {
        // The frame of the post adds no time. With frames of 0.25 s, an event of 0.5 s posted in
        // frame 10 has 0 in that frame, 0.25 in frame 11 and ends in frame 12. An event of
        // duration 0 ends at the first Pump after its post.
        if (p.postFrame != frame) p.elapsed += dt;
        // Looping events never run out, whatever duration is set for them; they end by a stop,
        // EndEvent or the loss of their emitter.
        if (!p.loops && p.elapsed >= DurationOf(p)) p.ending = true;
      }
    }
    any = any || p.ending;
  }
  if (!any) return;
  for (PlayingEvent& p : playing) {
    // Moving leaves the bool ending unchanged, so erase_if below can still read it from the
    // moved-from entry.
    if (p.ending) ended.push_back(std::move(p));
  }
  std::erase_if(playing, [](const PlayingEvent& p) { return p.ending; });

  // Callbacks may post, stop or even terminate: deliver from a batch of our own.
  delivering.swap(ended);
  for (PlayingEvent& p : delivering) {
    AurixCall& c = Record(*this, AurixOp::EventEnd, AurixResult::Success, p.name);
    // The emitter is filled in from the event's own copies, because the object may be gone. This
    // has to happen before the callback, which may record calls and so reuse the slot.
    c.playingId = p.id;
    c.emitterId = p.emitterId;
    c.emitterName = p.emitterName;
    if ((p.flags & AurixCallbackFlags::EndOfEvent) && p.callback) {
      AurixEventInfo info{p.id, p.eventId, p.name, p.emitter, p.emitterId, p.emitterName};
      p.callback(p.cookie, AurixCallbackType::EndOfEvent, info);
    }
  }
  // Releases the callbacks, cookies and object references of the batch.
  delivering.clear();
}

}  // namespace

// The switch has no default case, which lets compilers warn about a missing enumerator. The final
// return serves values cast from outside the enum.
const char* ToString(AurixResult r) {
  switch (r) {
    case AurixResult::Success:
      return "Success";
    case AurixResult::Fail:
      return "Fail";
    case AurixResult::InvalidParameter:
      return "InvalidParameter";
    case AurixResult::IDNotFound:
      return "IDNotFound";
    case AurixResult::BankNotLoaded:
      return "BankNotLoaded";
    case AurixResult::FileNotFound:
      return "FileNotFound";
    case AurixResult::InvalidFile:
      return "InvalidFile";
    case AurixResult::NotInitialized:
      return "NotInitialized";
  }
  return "Unknown";
}

const char* ToString(AurixCallbackType type) {
  switch (type) {
    case AurixCallbackType::EndOfEvent:
      return "EndOfEvent";
  }
  return "Unknown";
}

const char* ToString(AurixOp op) {
  switch (op) {
    case AurixOp::LoadBank:
      return "LoadBank";
    case AurixOp::PostEvent:
      return "PostEvent";
    case AurixOp::EventEnd:
      return "EventEnd";
    case AurixOp::PostTrigger:
      return "PostTrigger";
    case AurixOp::SetSwitch:
      return "SetSwitch";
    case AurixOp::GetSwitch:
      return "GetSwitch";
    case AurixOp::SetRTPC:
      return "SetRTPC";
    case AurixOp::GetRTPC:
      return "GetRTPC";
    case AurixOp::ResetRTPC:
      return "ResetRTPC";
    case AurixOp::SetState:
      return "SetState";
    case AurixOp::GetState:
      return "GetState";
    case AurixOp::StopAll:
      return "StopAll";
    case AurixOp::Suspend:
      return "Suspend";
    case AurixOp::Wakeup:
      return "Wakeup";
    case AurixOp::Term:
      return "Term";
  }
  return "Unknown";
}

// ---- banks ------------------------------------------------------------------------------

AurixResult Aurix::LoadBank(std::string_view name, int poolId, AurixId& bankId) {
  // Each way out goes through finish, so refused loads are recorded as well. The pool id has no
  // other effect than to be recorded as the call's number.
  AurixEngine& e = E();
  auto finish = [&](AurixResult r) {
    Record(e, AurixOp::LoadBank, r, name).number = static_cast<float>(poolId);
    return r;
  };
  if (!e.initialized) return finish(AurixResult::NotInitialized);
  // The name becomes part of a file path, so one that is not a safe relative path or contains a
  // slash is refused before the disk is touched.
  if (!Path::IsSafeRelative(name) || name.find('/') != std::string_view::npos) {
    Debug::LogError("Aurix: '{0}' is not a bank name", name);
    return finish(AurixResult::InvalidParameter);
  }
  // Loading a bank again succeeds with the same id and does not read the file a second time.
  for (const auto& b : e.banks) {
    if (b->name == name) {
      bankId = b->id;
      return finish(AurixResult::Success);
    }
  }
  const std::string path =
      Path::Combine(Path::Combine(Resources::assetsPath(), "audio"), std::string(name) + ".json");
  std::optional<std::string> text = File::ReadAllText(path);
  if (!text) {
    Debug::LogError("Aurix: no bank file '{0}'", path);
    return finish(AurixResult::FileNotFound);
  }
  return finish(LoadParsed(e, name, *text, path, bankId));
}

AurixResult Aurix::LoadBankFromText(std::string_view name, std::string_view json, AurixId& bankId) {
  AurixEngine& e = E();
  AurixResult r = AurixResult::NotInitialized;
  if (e.initialized) {
    if (name.empty()) {
      r = AurixResult::InvalidParameter;
    } else {
      // Unlike LoadBank, a bank already loaded under this name is replaced, not kept.
      std::erase_if(e.banks, [&](const auto& b) { return b->name == name; });
      r = LoadParsed(e, name, json, name, bankId);
    }
  }
  Record(e, AurixOp::LoadBank, r, name);
  return r;
}

// The visitor runs while the bank list is being iterated, so it must not load or unload banks. An
// event defined in two banks is visited twice.
void Aurix::ForEachEventName(const std::function<void(std::string_view)>& visit) {
  for (const auto& b : E().banks) {
    for (const AurixBank::Event& ev : b->bank.events()) visit(ev.name);
  }
}

// Events from the bank play on, and values already set stay stored under their ids. The call is
// not recorded.
AurixResult Aurix::UnloadBank(std::string_view name) {
  AurixEngine& e = E();
  if (!e.initialized) return AurixResult::NotInitialized;
  std::size_t before = e.banks.size();
  std::erase_if(e.banks, [&](const auto& b) { return b->name == name; });
  return e.banks.size() < before ? AurixResult::Success : AurixResult::BankNotLoaded;
}

// ---- events -----------------------------------------------------------------------------

AurixPlayingId Aurix::PostEvent(std::string_view name, GameObject* emitter, std::uint32_t flags,
                                AurixCallback callback, std::any cookie) {
  AurixEngine& e = E();
  AurixResult r = Check(e, name, true, emitter);
  // Non-null only when every check has passed, so it also guards the use of emitter below.
  const AurixBank::Event* ev = nullptr;
  if (r == AurixResult::Success) {
    ev = FindEvent(e, AurixHash(name));
    if (!ev) {
      r = AurixResult::IDNotFound;
      e.WarnOnce("event", name);
    }
  }
  AurixCall& c = Record(e, AurixOp::PostEvent, r, name, emitter);
  if (ev) {
    PlayingEvent& p = e.playing.emplace_back();
    p.id = e.nextId++;
    // Zero means "not playing" to callers, so the counter skips it when it wraps round.
    if (e.nextId == 0) e.nextId = 1;
    p.eventId = ev->id;
    p.name = e.names.Intern(ev->name);
    p.bankDuration = ev->duration;
    p.loops = ev->loops;
    p.postFrame = Time::frameCount();
    p.emitter = emitter;
    p.emitterId = emitter->GetInstanceID();
    p.emitterName = c.emitterName;
    p.flags = flags;
    p.callback = std::move(callback);
    p.cookie = std::move(cookie);
    c.playingId = p.id;
  }
  // Refused posts are counted and traced too. This comes last because the trace needs the playing
  // id.
  Trace::Count("event", c.name.str());
  TraceCall("event", c);
  return c.playingId;
}

AurixResult Aurix::PostTrigger(std::string_view name, GameObject* emitter) {
  AurixEngine& e = E();
  AurixResult r = Check(e, name, true, emitter);
  if (r == AurixResult::Success &&
      !FindIn(e, [&](const AurixBank& b) { return b.FindTrigger(AurixHash(name)); })) {
    r = AurixResult::IDNotFound;
    e.WarnOnce("trigger", name);
  }
  Record(e, AurixOp::PostTrigger, r, name, emitter);
  return r;
}

// ---- switches and states ----------------------------------------------------------------

AurixResult Aurix::SetSwitch(std::string_view group, std::string_view value, GameObject* emitter) {
  AurixEngine& e = E();
  AurixResult r = Check(e, group, true, emitter);
  // Checked after the common refusals, so an empty value with no bank loaded still gives
  // BankNotLoaded.
  if (r == AurixResult::Success && value.empty()) r = AurixResult::InvalidParameter;
  if (r == AurixResult::Success) {
    const AurixBank::Group* g =
        FindIn(e, [&](const AurixBank& b) { return b.FindSwitchGroup(AurixHash(group)); });
    if (!g || !g->Has(AurixHash(value))) {
      r = AurixResult::IDNotFound;
      e.WarnOnce("switch", group, value);
    } else {
      // Stored per object: the same group can hold different values on two emitters.
      e.switches[{g->id, emitter->GetInstanceID()}] = AurixHash(value);
    }
  }
  AurixCall& c = Record(e, AurixOp::SetSwitch, r, group, emitter);
  // The value is recorded even when it was refused, so the log shows what was asked for.
  c.value = e.names.Intern(value);
  TraceCall("switch", c);
  return r;
}

AurixResult Aurix::GetSwitch(std::string_view group, GameObject* emitter, AurixId& valueId) {
  AurixEngine& e = E();
  AurixResult r = Check(e, group, true, emitter);
  if (r == AurixResult::Success) {
    const AurixBank::Group* g =
        FindIn(e, [&](const AurixBank& b) { return b.FindSwitchGroup(AurixHash(group)); });
    if (!g) {
      r = AurixResult::IDNotFound;
    } else {
      auto it = e.switches.find({g->id, emitter->GetInstanceID()});
      // A group that exists but was never set on this emitter is a success with value 0. On
      // failure valueId is left untouched.
      valueId = it == e.switches.end() ? 0 : it->second;
    }
  }
  Record(e, AurixOp::GetSwitch, r, group, emitter);
  return r;
}

AurixResult Aurix::SetState(std::string_view group, std::string_view value) {
  AurixEngine& e = E();
  AurixResult r = Check(e, group, false, nullptr);
  if (r == AurixResult::Success) {
    const AurixBank::Group* g =
        FindIn(e, [&](const AurixBank& b) { return b.FindStateGroup(AurixHash(group)); });
    if (!g || !g->Has(AurixHash(value))) {
      r = AurixResult::IDNotFound;
      e.WarnOnce("state", group, value);
    } else {
      // One value per group for the whole engine, with no emitter in the key.
      e.states[g->id] = AurixHash(value);
    }
  }
  AurixCall& c = Record(e, AurixOp::SetState, r, group);
  c.value = e.names.Intern(value);
  TraceCall("state", c);
  return r;
}

AurixResult Aurix::GetState(std::string_view group, AurixId& valueId) {
  AurixEngine& e = E();
  AurixResult r = Check(e, group, false, nullptr);
  if (r == AurixResult::Success) {
    const AurixBank::Group* g =
        FindIn(e, [&](const AurixBank& b) { return b.FindStateGroup(AurixHash(group)); });
    if (!g) {
      r = AurixResult::IDNotFound;
    } else {
      auto it = e.states.find(g->id);
      // As with switches, 0 reports a known group that has not been set.
      valueId = it == e.states.end() ? 0 : it->second;
    }
  }
  Record(e, AurixOp::GetState, r, group);
  return r;
}

// ---- parameters -------------------------------------------------------------------------

AurixResult Aurix::SetRTPCValue(std::string_view name, float value, GameObject* emitter) {
  AurixEngine& e = E();
  AurixResult r = Check(e, name, false, emitter);
  const AurixBank::Parameter* p = nullptr;
  if (r == AurixResult::Success) {
    p = FindIn(e, [&](const AurixBank& b) { return b.FindParameter(AurixHash(name)); });
    if (!p) {
      r = AurixResult::IDNotFound;
      e.WarnOnce("parameter", name);
    } else if (emitter) {
      e.objectRtpc[{p->id, emitter->GetInstanceID()}] = value;
    } else {
      e.globalRtpc[p->id] = value;
    }
  }
  AurixCall& c = Record(e, AurixOp::SetRTPC, r, name, emitter);
  c.number = value;
  // Values set on an object are recorded but not traced.
  if (!emitter) TraceCall("rtpc", c);
  return r;
}

// kind goes in as the scope asked for and comes out as the scope that supplied the value. On
// failure neither value nor kind is changed.
AurixResult Aurix::GetRTPCValue(std::string_view name, GameObject* emitter, float& value,
                                int& kind) {
  AurixEngine& e = E();
  AurixResult r = Check(e, name, false, emitter);
  if (r == AurixResult::Success) {
    const AurixBank::Parameter* p =
        FindIn(e, [&](const AurixBank& b) { return b.FindParameter(AurixHash(name)); });
    auto asked = static_cast<AurixRtpcKind>(kind);
    if (!p) {
      r = AurixResult::IDNotFound;
    } else if (asked == AurixRtpcKind::GameObject && !emitter) {
      r = AurixResult::InvalidParameter;
    } else if (asked != AurixRtpcKind::Default && asked != AurixRtpcKind::Global &&
               asked != AurixRtpcKind::GameObject) {
      r = AurixResult::Fail;  // values per playing event are not kept
    } else {
      // Starts from the bank's default and lets a more specific value replace it. With default 0,
      // global 5 and 8 on the object, asking for GameObject gives 8; after the object's value is
      // reset it gives 5 with kind Global. Asking for Global gives 5 even when an emitter is
      // passed, and asking for Default gives 0.
      value = p->defaultValue;
      kind = static_cast<int>(AurixRtpcKind::Default);
      if (asked != AurixRtpcKind::Default) {
        auto own = emitter && asked == AurixRtpcKind::GameObject
                       ? e.objectRtpc.find({p->id, emitter->GetInstanceID()})
                       : e.objectRtpc.end();
        auto global = e.globalRtpc.find(p->id);
        if (own != e.objectRtpc.end()) {
          value = own->second;
          kind = static_cast<int>(AurixRtpcKind::GameObject);
        } else if (global != e.globalRtpc.end()) {
          value = global->second;
          kind = static_cast<int>(AurixRtpcKind::Global);
        }
      }
    }
  }
  // The caller's value may be uninitialised after a failure, so 0 is recorded instead.
  Record(e, AurixOp::GetRTPC, r, name, emitter).number = r == AurixResult::Success ? value : 0;
  return r;
}

// Erases the stored value, so reads fall back to the next scope. Resetting a value that was never
// set still succeeds.
AurixResult Aurix::ResetRTPCValue(std::string_view name, GameObject* emitter) {
  AurixEngine& e = E();
  AurixResult r = Check(e, name, false, emitter);
  if (r == AurixResult::Success) {
    const AurixBank::Parameter* p =
        FindIn(e, [&](const AurixBank& b) { return b.FindParameter(AurixHash(name)); });
    if (!p) {
      r = AurixResult::IDNotFound;
    } else if (emitter) {
      e.objectRtpc.erase({p->id, emitter->GetInstanceID()});
    } else {
      e.globalRtpc.erase(p->id);
    }
  }
  Record(e, AurixOp::ResetRTPC, r, name, emitter);
  return r;
}

// ---- stopping and the engine's life ------------------------------------------------------

AurixResult Aurix::StopAll(GameObject* emitter) {
  AurixEngine& e = E();
  AurixResult r = !e.initialized ? AurixResult::NotInitialized
                  : !emitter     ? AurixResult::InvalidParameter
                                 : AurixResult::Success;
  if (r == AurixResult::Success) {
    const int id = emitter->GetInstanceID();
    for (PlayingEvent& p : e.playing) {
      if (p.emitterId == id) p.ending = true;
    }
  }
  AurixCall& c = Record(e, AurixOp::StopAll, r, {}, emitter);
  TraceCall("stop", c);
  return r;
}

AurixResult Aurix::StopAll() {
  AurixEngine& e = E();
  AurixResult r = e.initialized ? AurixResult::Success : AurixResult::NotInitialized;
  // After Term the list is empty and posts are refused, so the loop has nothing to mark when not
  // initialized.
  for (PlayingEvent& p : e.playing) p.ending = true;
  AurixCall& c = Record(e, AurixOp::StopAll, r, {});
  TraceCall("stop", c);
  return r;
}

// While suspended, events do not age, but new ones can still be posted and marked ones still end.
AurixResult Aurix::Suspend() {
  AurixEngine& e = E();
  AurixResult r = e.initialized ? AurixResult::Success : AurixResult::NotInitialized;
  if (e.initialized) e.suspended = true;
  Record(e, AurixOp::Suspend, r, {});
  return r;
}

AurixResult Aurix::WakeupFromSuspend() {
  AurixEngine& e = E();
  AurixResult r = e.initialized ? AurixResult::Success : AurixResult::NotInitialized;
  if (e.initialized) e.suspended = false;
  Record(e, AurixOp::Wakeup, r, {});
  return r;
}

// Drops playing events without an end record or callback. The recorded calls, the duration
// overrides and the id counter survive, so playing ids do not start again at 1 after Init.
AurixResult Aurix::Term() {
  AurixEngine& e = E();
  AurixResult r = e.initialized ? AurixResult::Success : AurixResult::NotInitialized;
  e.initialized = false;
  e.suspended = false;
  e.playing.clear();
  e.ended.clear();
  e.banks.clear();
  e.objectRtpc.clear();
  e.globalRtpc.clear();
  e.states.clear();
  e.switches.clear();
  Record(e, AurixOp::Term, r, {});
  return r;
}

AurixResult Aurix::Init() {
  AurixEngine& e = E();
  e.initialized = true;
  return AurixResult::Success;
}

bool Aurix::isInitialized() { return E().initialized; }
bool Aurix::isSuspended() { return E().suspended; }

// ---- the recorder -----------------------------------------------------------------------

const RingLog<AurixCall>& Aurix::calls() { return E().calls; }

// Counts what the ring still holds, so calls pushed out or cleared are missing. An empty name
// matches every call of the operation.
std::size_t Aurix::CountCalls(AurixOp op, std::string_view name) {
  std::size_t n = 0;
  for (const AurixCall& c : E().calls) {
    if (c.op == op && (name.empty() || c.name == name)) ++n;
  }
  return n;
}

// Searches from the newest call back. The pointer leads into the ring, so use it before further
// calls are recorded or the ring is cleared.
const AurixCall* Aurix::LastCall(AurixOp op, std::string_view name) {
  const auto& calls = E().calls;
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->op == op && (name.empty() || it->name == name)) return &*it;
  }
  return nullptr;
}

void Aurix::ClearCalls() { E().calls.clear(); }

// ---- test control -----------------------------------------------------------------------

bool Aurix::Test::EndEvent(AurixPlayingId id) {
  for (PlayingEvent& p : E().playing) {
    if (p.id == id && !p.ending) {
      p.ending = true;
      return true;
    }
  }
  return false;
}

// Keyed by the name's hash, so it can be set before the bank is loaded. Negative durations count
// as 0.
void Aurix::Test::SetDuration(std::string_view event, float seconds) {
  E().durationOverride[AurixHash(event)] = seconds < 0 ? 0 : seconds;
}

// An empty optional removes the common override, and the bank durations apply again.
void Aurix::Test::SetAllDurations(std::optional<float> seconds) {
  if (seconds && *seconds < 0) seconds = 0.0f;
  E().allDurations = seconds;
}

void Aurix::Test::ClearDurations() {
  E().durationOverride.clear();
  E().allDurations.reset();
}

// Playing ids are unique in the list, so the first match settles the answer.
bool Aurix::Test::IsPlaying(AurixPlayingId id) {
  for (const PlayingEvent& p : E().playing) {
    if (p.id == id) return !p.ending;
  }
  return false;
}

// A null emitter counts the events of all objects.
int Aurix::Test::PlayingCount(GameObject* emitter) {
  int n = 0;
  for (const PlayingEvent& p : E().playing) {
    if (!p.ending && (!emitter || p.emitterId == emitter->GetInstanceID())) ++n;
  }
  return n;
}

// Returns copies, so the list stays usable when events end later.
std::vector<AurixEventInfo> Aurix::Test::Playing() {
  std::vector<AurixEventInfo> out;
  for (const auto& p : E().playing) {
    if (!p.ending) out.push_back({p.id, p.eventId, p.name, p.emitter, p.emitterId, p.emitterName});
  }
  return out;
}

}  // namespace engine
