// Trees of the XML library's own node type spelled by fuzzing input: per
// node a name (a byte picking from the harness's table), then attributes,
// text and children until an end mark. The system's parser builds these
// trees on Windows only, so the harnesses build them themselves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "xmltree.h"

class Spelling {
 public:
  Spelling(const uint8_t *data, size_t size, std::span<const char *const> names)
      : at_(data), end_(data + size), names_(names) {}

  std::unique_ptr<XmlNode> Node(int depth) {
    auto node = std::make_unique<XmlNode>();
    node->name = Name();
    while (at_ < end_) {
      switch (*at_++ % 4) {
        case 0: return node;
        case 1: {
          const std::string name = Name();
          node->attributes[name] = Text();
          break;
        }
        case 2: node->text += Text(); break;
        default:
          if (depth < 12) node->children.push_back(Node(depth + 1));
      }
    }
    return node;
  }

 private:
  std::string Name() { return at_ < end_ ? names_[*at_++ % names_.size()] : "value"; }
  // A length byte, then the text's bytes.
  std::string Text() {
    if (at_ >= end_) return {};
    const size_t stated = *at_++;
    const size_t length = std::min(stated, size_t(end_ - at_));
    std::string text(reinterpret_cast<const char *>(at_), length);
    at_ += length;
    return text;
  }

  const uint8_t *at_, *end_;
  std::span<const char *const> names_;
};
