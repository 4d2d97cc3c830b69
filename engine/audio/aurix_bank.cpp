/*
 * Turns the JSON text of a bank into tables of events, state and switch groups, parameters and
 * triggers, and answers lookups in them by name hash. Parse checks the outer shape first, then
 * fills the caller's bank section by section, adding a line to the report for each entry it skips.
 * Within one table an id stays unique because each entry is looked up before it is added, so the
 * first holder of an id wins. Events are found through an index, the other kinds by a linear scan.
 */
#include "engine/audio/aurix_bank.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/json_text.h"

namespace engine {

namespace {

using Json = nlohmann::json;

template <typename T>
const T* FindById(const std::vector<T>& items, AurixId id) {
  // The result points into the vector, so it holds only until the vector next grows.
  for (const T& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Two names of one kind with the same id would be one entry to the game.
template <typename T>
bool Collides(const std::vector<T>& items, AurixId id, std::string_view name,
              AurixBank::ParseReport& report, const std::string& where) {
  const T* other = FindById(items, id);
  if (!other) return false;
  report.problems.push_back(
      where + ": '" + std::string(name) +
      (other->name == name ? "' appears twice" : "' has the id of '" + other->name + "'") +
      "; skipped");
  return true;
}

// A missing key is fine and returns true; false means the whole section had the wrong type. Bad
// entries inside it are reported and skipped without changing the result.
bool ReadGroups(const Json& root, const char* key, std::vector<AurixBank::Group>& out,
                AurixBank::ParseReport& report) {
  if (!root.contains(key)) return true;
  const Json& groups = root[key];
  if (!groups.is_object()) {
    report.problems.push_back(std::string(key) + ": expected an object of name: [values]");
    return false;
  }
  for (const auto& [name, values] : groups.items()) {
    const std::string where = std::string(key) + "/" + name;
    if (name.empty() || !values.is_array()) {
      report.problems.push_back(where + ": expected a list of value names; skipped");
      continue;
    }
    AurixId id = AurixHash(name);
    if (Collides(out, id, name, report, key)) continue;
    AurixBank::Group g{name, id, {}, {}};
    // values and valueIds grow together, so position i in one matches position i in the other. A
    // group whose values were all skipped is still added, with empty lists.
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Json& v = values[i];
      // The type test must come first, since get_ref throws when the value is not a string.
      if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
        report.problems.push_back(where + "[" + std::to_string(i) + "]: not a value name; skipped");
        continue;
      }
      const std::string& value = v.get_ref<const std::string&>();
      AurixId valueId = AurixHash(value);
      if (g.Has(valueId)) {
        report.problems.push_back(where + ": value '" + value + "' appears twice; skipped");
        continue;
      }
      g.values.push_back(value);
      g.valueIds.push_back(valueId);
    }
    out.push_back(std::move(g));
  }
  return true;
}

}  // namespace

bool AurixBank::Group::Has(AurixId value) const {
  return std::find(valueIds.begin(), valueIds.end(), value) != valueIds.end();
}

// Adds to whatever out already holds, so entries present beforehand count as collisions. When the
// report is not readable, out has not been touched.
AurixBank::ParseReport AurixBank::Parse(std::string_view json, AurixBank& out) {
  ParseReport report;
  JsonReadResult doc = ReadJsonText(json);
  if (!doc.value) {
    report.problems.push_back("not JSON (at byte " + std::to_string(doc.offset) +
                              "): " + doc.error);
    return report;
  }
  const Json& root = *doc.value;
  if (!root.is_object() || !root.contains("events") || !root["events"].is_object()) {
    report.problems.push_back("no \"events\" object: not a bank");
    return report;
  }
  // Set before the entries are read: from here on a problem costs one entry or section, not the
  // bank.
  report.readable = true;
  // The name is optional; if it is absent or not a string, name_ keeps its value and nothing is
  // reported.
  if (root.contains("bank") && root["bank"].is_string())
    out.name_ = root["bank"].get<std::string>();

  for (const auto& [name, e] : root["events"].items()) {
    const std::string where = "events/" + name;
    if (name.empty() || !e.is_object()) {
      report.problems.push_back(where + ": expected {\"duration\": seconds}; skipped");
      continue;
    }
    Event ev{name, AurixHash(name), 0, false};
    if (e.contains("loop")) {
      if (!e["loop"].is_boolean()) {
        report.problems.push_back(where + ": \"loop\" is not true or false; skipped");
        continue;
      }
      ev.loops = e["loop"].get<bool>();
    }
    // Looping events need a duration too. The finite test matters because NaN would pass both
    // range comparisons.
    if (!e.contains("duration") || !e["duration"].is_number() ||
        !std::isfinite(e["duration"].get<double>()) || e["duration"].get<double>() < 0 ||
        e["duration"].get<double>() > 1e6) {
      report.problems.push_back(where + ": \"duration\" must be seconds from 0 to 1e6; skipped");
      continue;
    }
    ev.duration = static_cast<float>(e["duration"].get<double>());
    if (const Event* other = out.FindEvent(ev.id)) {
      report.problems.push_back("events: '" + name + "' has the id of '" + other->name +
                                "'; skipped");
      continue;
    }
    // The index stores a position, not a pointer, so it survives growth of events_. It must be
    // taken before the push: the third event gets 2.
    out.eventIndex_.emplace(ev.id, out.events_.size());
    out.events_.push_back(std::move(ev));
  }

  ReadGroups(root, "states", out.stateGroups_, report);
  ReadGroups(root, "switches", out.switchGroups_, report);

  if (root.contains("parameters")) {
    const Json& params = root["parameters"];
    if (!params.is_object()) {
      report.problems.push_back("parameters: expected an object of name: default value");
    } else {
      for (const auto& [name, v] : params.items()) {
        // The bound lies just under the largest float, about 3.4028e38, so the narrowing below
        // cannot overflow: 1e39 is skipped, 1e38 is kept.
        if (name.empty() || !v.is_number() || !std::isfinite(v.get<double>()) ||
            std::fabs(v.get<double>()) > 3.4e38) {
          report.problems.push_back("parameters/" + name + ": default is not a number; skipped");
          continue;
        }
        AurixId id = AurixHash(name);
        if (Collides(out.parameters_, id, name, report, "parameters")) continue;
        out.parameters_.push_back({name, id, static_cast<float>(v.get<double>())});
      }
    }
  }
  if (root.contains("triggers")) {
    const Json& triggers = root["triggers"];
    if (!triggers.is_array()) {
      report.problems.push_back("triggers: expected a list of names");
    } else {
      // Triggers come from an array, which can repeat a name, so a second identical entry is
      // reported as appearing twice.
      for (std::size_t i = 0; i < triggers.size(); ++i) {
        const Json& t = triggers[i];
        if (!t.is_string() || t.get_ref<const std::string&>().empty()) {
          report.problems.push_back("triggers[" + std::to_string(i) + "]: not a name; skipped");
          continue;
        }
        const std::string& name = t.get_ref<const std::string&>();
        AurixId id = AurixHash(name);
        if (Collides(out.triggers_, id, name, report, "triggers")) continue;
        out.triggers_.push_back({name, id});
      }
    }
  }
  return report;
}

const AurixBank::Event* AurixBank::FindEvent(AurixId id) const {
  auto it = eventIndex_.find(id);
  return it == eventIndex_.end() ? nullptr : &events_[it->second];
}
const AurixBank::Group* AurixBank::FindStateGroup(AurixId id) const {
  return FindById(stateGroups_, id);
}
const AurixBank::Group* AurixBank::FindSwitchGroup(AurixId id) const {
  return FindById(switchGroups_, id);
}
const AurixBank::Parameter* AurixBank::FindParameter(AurixId id) const {
  return FindById(parameters_, id);
}
const AurixBank::Trigger* AurixBank::FindTrigger(AurixId id) const {
  return FindById(triggers_, id);
}

}  // namespace engine
