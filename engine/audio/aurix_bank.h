#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/aurix_types.h"

namespace engine {

// The content of one sound bank: events with their length, state and switch groups
// with their values, and game parameters with their defaults. Read from JSON:
//   {"bank": "aurix_bank",
//    "events": {"mc_solved": {"duration": 1.2}, "amb_intro": {"duration": 40, "loop": true}},
//    "states": {"location": ["forest", "house"]},
//    "switches": {"surface": ["wood", "metal"]},
//    "triggers": ["fanfare"],
//    "parameters": {"percentage": 0}}
class AurixBank {
 public:
  struct Event {
    std::string name;
    AurixId id = 0;
    float duration = 0;  // seconds; a looping event never ends by itself
    bool loops = false;
  };
  struct Group {
    std::string name;
    AurixId id = 0;
    std::vector<std::string> values;
    std::vector<AurixId> valueIds;
    bool Has(AurixId value) const;
  };
  struct Trigger {
    std::string name;
    AurixId id = 0;
  };
  struct Parameter {
    std::string name;
    AurixId id = 0;
    float defaultValue = 0;
  };
  struct ParseReport {
    bool readable = false;              // the text was a bank; its good entries were taken
    std::vector<std::string> problems;  // each skipped entry, with where it is
  };

  // Fills the bank with every well-formed entry of the text and skips the rest.
  static ParseReport Parse(std::string_view json, AurixBank& out);

  const Event* FindEvent(AurixId id) const;
  const Group* FindStateGroup(AurixId id) const;
  const Group* FindSwitchGroup(AurixId id) const;
  const Parameter* FindParameter(AurixId id) const;
  const Trigger* FindTrigger(AurixId id) const;

  const std::string& name() const { return name_; }  // as the file names itself
  const std::vector<Event>& events() const { return events_; }
  const std::vector<Group>& stateGroups() const { return stateGroups_; }
  const std::vector<Group>& switchGroups() const { return switchGroups_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Trigger>& triggers() const { return triggers_; }

 private:
  std::string name_;
  std::vector<Event> events_;
  std::vector<Group> stateGroups_;
  std::vector<Group> switchGroups_;
  std::vector<Parameter> parameters_;
  std::vector<Trigger> triggers_;
  std::unordered_map<AurixId, std::size_t> eventIndex_;
};

}  // namespace engine
