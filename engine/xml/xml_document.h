#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class TextAsset;
class XmlDocument;

struct XmlAttribute {
  std::string name;
  std::string value;
};

// How a parse went. A failed parse keeps what was read before the error.
struct XmlParseResult {
  bool ok = false;
  std::string error;
  std::size_t offset = 0;  // bytes into the text (after a byte-order mark)
  int line = 0;            // 1-based, with the column, of the offset
  int column = 0;
  explicit operator bool() const { return ok; }
};

// A node of a parsed document: the document node, an element or text. A value type
// that keeps its document alive, so it never dangles. A null node answers every query
// with nothing.
class XmlNode {
 public:
  XmlNode() = default;
  bool isNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  bool isElement() const;

  std::string name() const;
  // In document order; the first is the one content treats as the ID, whatever its name.
  std::vector<XmlAttribute> attributes() const;
  std::optional<XmlAttribute> firstAttribute() const;
  std::optional<std::string> Attribute(std::string_view name) const;

  // Element children in document order.
  std::vector<XmlNode> children() const;
  XmlNode Child(std::string_view name) const;
  // All descendant text and CDATA concatenated, whitespace as written, entities replaced.
  std::string innerText() const;

  // Elements at a relative path ("allTexts/text") or any path expression, in document
  // order; a malformed path logs an error and selects nothing.
  std::vector<XmlNode> SelectNodes(std::string_view path) const;
  XmlNode SelectSingleNode(std::string_view path) const;

  friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.node_ == b.node_; }

 private:
  friend class XmlDocument;
  XmlNode(std::shared_ptr<const void> document, pugi::xml_node_struct* node)
      : document_(std::move(document)), node_(node) {}
  std::shared_ptr<const void> document_;
  pugi::xml_node_struct* node_ = nullptr;
};

// An XML document parsed from UTF-8 text (a byte-order mark is optional). Comments,
// processing instructions and the declaration are skipped; the five named entities and
// numeric ones are replaced.
class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Replaces the content. A failure is logged with the source name and where it is.
  XmlParseResult LoadXml(std::string_view text, std::string_view sourceName = "(text)");
  XmlParseResult LoadTextAsset(const TextAsset& asset);

  // The node above the root element; paths like "allTexts/text" start here.
  XmlNode documentNode() const;
  XmlNode documentElement() const;
  std::vector<XmlNode> SelectNodes(std::string_view path) const {
    return documentNode().SelectNodes(path);
  }

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

}  // namespace engine
