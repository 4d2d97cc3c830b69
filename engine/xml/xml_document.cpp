/*
 * Parses XML with pugixml and exposes the tree through small node handles. XmlDocument owns the
 * parsed tree through a shared pointer, and the nodes it hands out carry a copy, which passes on
 * to nodes reached from them. Queries wrap the raw node pointer again on each call and return
 * copied strings. Child and path queries yield elements only; text is reached through innerText.
 */
#include "engine/xml/xml_document.h"

#include <pugixml.hpp>

#include "engine/core/debug.h"
#include "engine/resources/text_asset.h"

namespace engine {

struct XmlDocument::Data {
  pugi::xml_document doc;
};

namespace {

// A null pointer gives pugixml's empty node, whose queries return empty results, so most callers
// need no null check.
pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

void LineAndColumn(std::string_view text, std::size_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

}  // namespace

// ---- XmlNode ----------------------------------------------------------------------------

bool XmlNode::isElement() const { return Node(node_).type() == pugi::node_element; }

std::string XmlNode::name() const { return Node(node_).name(); }

std::vector<XmlAttribute> XmlNode::attributes() const {
  std::vector<XmlAttribute> out;
  for (pugi::xml_attribute a : Node(node_).attributes()) out.push_back({a.name(), a.value()});
  return out;
}

std::optional<XmlAttribute> XmlNode::firstAttribute() const {
  pugi::xml_attribute a = Node(node_).first_attribute();
  if (!a) return std::nullopt;
  return XmlAttribute{a.name(), a.value()};
}

// The match is case-sensitive and the first one wins. An attribute with an empty value returns an
// empty string, while a missing one returns nullopt.
std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  for (pugi::xml_attribute a : Node(node_).attributes()) {
    if (name == a.name()) return std::string(a.value());
  }
  return std::nullopt;
}

std::vector<XmlNode> XmlNode::children() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c : Node(node_).children()) {
    if (c.type() == pugi::node_element) out.push_back(XmlNode(document_, c.internal_object()));
  }
  return out;
}

XmlNode XmlNode::Child(std::string_view name) const {
  for (pugi::xml_node c : Node(node_).children()) {
    if (c.type() == pugi::node_element && name == c.name())
      return XmlNode(document_, c.internal_object());
  }
  return {};
}

std::string XmlNode::innerText() const {
  std::string out;
  pugi::xml_node top = Node(node_);
  if (!top) return out;
  // A text node has no children to walk, so its own value is the answer.
  if (top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata) return top.value();
  // Iterative walk: a deeply nested document must not exhaust the stack.
  pugi::xml_node n = top.first_child();
  while (n) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
    // Depth first: down to a first child if there is one, otherwise up to the nearest node with a
    // next sibling. For <a>x<b>y</b>z</a> this visits x, b, y, z and returns "xyz".
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != top && !n.next_sibling()) n = n.parent();
    // Back at the top the walk must end; stepping to its sibling would add text from outside this
    // node.
    if (!n || n == top) break;
    n = n.next_sibling();
  }
  return out;
}

std::vector<XmlNode> XmlNode::SelectNodes(std::string_view path) const {
  std::vector<XmlNode> out;
  if (!node_) return out;
  try {
    pugi::xpath_query query(std::string(path).c_str());
    pugi::xpath_node_set set = query.evaluate_node_set(Node(node_));
    // An evaluated set need not be in document order, and SelectSingleNode relies on the front
    // being the earliest match.
    set.sort();
    for (const pugi::xpath_node& x : set) {
      // A path can also match attributes, whose node() is null, or text; both are left out.
      if (x.node() && x.node().type() == pugi::node_element)
        out.push_back(XmlNode(document_, x.node().internal_object()));
    }
  } catch (const std::exception& e) {
    Debug::LogError("XML: bad path '{0}': {1}", path, e.what());
    out.clear();
  }
  return out;
}

XmlNode XmlNode::SelectSingleNode(std::string_view path) const {
  std::vector<XmlNode> nodes = SelectNodes(path);
  return nodes.empty() ? XmlNode() : nodes.front();
}

// ---- XmlDocument ------------------------------------------------------------------------

XmlDocument::XmlDocument() : data_(std::make_shared<Data>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::LoadXml(std::string_view text, std::string_view sourceName) {
  // A fresh document each time: nodes handed out earlier keep the old one alive.
  data_ = std::make_shared<Data>();
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // By default pugixml drops text made only of whitespace; this option keeps it, so innerText
  // returns the space in <a> <b/></a>.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
  // load_buffer parses a private copy, so the text need not outlive this call.
  pugi::xml_parse_result r =
      data_->doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  XmlParseResult result;
  result.ok = static_cast<bool>(r);
  if (!result.ok) {
    result.error = r.description();
    result.offset = r.offset < 0 ? 0 : static_cast<std::size_t>(r.offset);
    LineAndColumn(text, result.offset, result.line, result.column);
    Debug::LogError("XML: {0}: {1} at line {2}, column {3} (byte {4})", sourceName, result.error,
                    result.line, result.column, result.offset);
  }
  return result;
}

XmlParseResult XmlDocument::LoadTextAsset(const TextAsset& asset) {
  return LoadXml(asset.text(), asset.name());
}

XmlNode XmlDocument::documentNode() const { return XmlNode(data_, data_->doc.internal_object()); }

// Without a root element the result is a null node.
XmlNode XmlDocument::documentElement() const {
  return XmlNode(data_, data_->doc.document_element().internal_object());
}

}  // namespace engine
