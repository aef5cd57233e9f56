#include "engine/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Builds a Json from the reader's events. Containers under construction sit on a
/// stack of values (not pointers into the tree, which would move as vectors grow).
class JsonBuilder {
 public:
  using Reader = nlohmann::json;

  explicit JsonBuilder(bool build) : build_(build) {}

  bool null() { return Add(Json()); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(Reader::number_integer_t value) { return Add(Json(static_cast<std::int64_t>(value))); }
  bool number_unsigned(Reader::number_unsigned_t value) {
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Add(Json(static_cast<std::int64_t>(value)));
    }
    return Add(Json(static_cast<double>(value)));
  }
  bool number_float(Reader::number_float_t value, const Reader::string_t&) { return Add(Json(value)); }
  bool string(Reader::string_t& value) { return Add(Json(std::move(value))); }
  bool binary(Reader::binary_t&) { return false; }

  bool start_object(std::size_t) { return Open(Json::Object()); }
  bool key(Reader::string_t& name) {
    if (build_) stack_.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
    error_ = failure.what();
    // The reader's messages begin with an internal tag: "[json.exception.parse_error.101] ".
    if (std::size_t tag = error_.find("] ");
        !error_.empty() && error_[0] == '[' && tag != std::string::npos) {
      error_.erase(0, tag + 2);
    }
    return false;
  }

  const std::string& error() const { return error_; }
  Json TakeResult() { return std::move(result_); }

 private:
  struct Frame {
    Json value;
    std::string key;
    // Only filled for large objects: member name -> index, to merge duplicates quickly.
    std::unordered_map<std::string, std::size_t> index;
  };

  bool Open(Json container) {
    if (depth_ >= kMaxJsonDepth) {
      error_ = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    ++depth_;
    if (build_) stack_.push_back(Frame{std::move(container), {}, {}});
    return true;
  }

  bool Close() {
    --depth_;
    if (!build_) return true;
    Json done = std::move(stack_.back().value);
    stack_.pop_back();
    return Add(std::move(done));
  }

  bool Add(Json value) {
    if (!build_) return true;
    if (stack_.empty()) {
      result_ = std::move(value);
      return true;
    }
    Frame& top = stack_.back();
    if (auto* elements = std::get_if<std::vector<Json>>(&top.value.data_)) {
      elements->push_back(std::move(value));
      return true;
    }
    AddMember(top, std::move(value));
    return true;
  }

  static void AddMember(Frame& frame, Json value) {
    static constexpr std::size_t kIndexFrom = 16;
    auto& members = std::get<std::vector<Json::Member>>(frame.value.data_);
    if (members.size() < kIndexFrom) {
      for (Json::Member& member : members) {
        if (member.first == frame.key) {
          member.second = std::move(value);
          return;
        }
      }
      members.emplace_back(std::move(frame.key), std::move(value));
      if (members.size() == kIndexFrom) {
        for (std::size_t i = 0; i < members.size(); ++i) frame.index.emplace(members[i].first, i);
      }
      return;
    }
    auto [slot, inserted] = frame.index.emplace(frame.key, members.size());
    if (!inserted) {
      members[slot->second].second = std::move(value);
      return;
    }
    members.emplace_back(std::move(frame.key), std::move(value));
  }

  bool build_;
  int depth_ = 0;
  std::vector<Frame> stack_;
  Json result_;
  std::string error_;
};

namespace {

bool Run(std::string_view text, JsonBuilder& builder) {
  return nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                   /*strict=*/true, /*ignore_comments=*/false);
}

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (byte < 0x20) {
            out += "\\u00";
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
          } else {
            out.push_back(static_cast<char>(byte));
          }
      }
      ++i;
      continue;
    }
    // A multi-byte sequence passes through only when it is well-formed UTF-8 (no
    // overlong forms, no surrogates, nothing past U+10FFFF).
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      if (byte == 0xE0) low = 0xA0;
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;
    }
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = k == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
    }
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  out.push_back('"');
}

template <class T>
void AppendNumber(std::string& out, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) {
      out += "null";
      return;
    }
  }
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  out += digits;
  if constexpr (std::is_floating_point_v<T>) {
    // Keep the number visibly fractional, so it reads back as a float and not an integer.
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
  }
}

void AppendIndent(std::string& out, int indent, int depth) {
  out.push_back('\n');
  out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

void Dump(std::string& out, const Json& value, int indent, int depth) {
  switch (value.kind()) {
    case JsonKind::Null: out += "null"; return;
    case JsonKind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case JsonKind::Int: AppendNumber(out, value.AsInt()); return;
    case JsonKind::Float: AppendNumber(out, value.AsFloat()); return;
    case JsonKind::Double: AppendNumber(out, value.AsDouble()); return;
    case JsonKind::String: AppendEscaped(out, value.AsString()); return;
    case JsonKind::Array: {
      const std::vector<Json>& elements = value.Elements();
      out.push_back('[');
      for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out.push_back(',');
        if (indent >= 0) AppendIndent(out, indent, depth + 1);
        Dump(out, elements[i], indent, depth + 1);
      }
      if (indent >= 0 && !elements.empty()) AppendIndent(out, indent, depth);
      out.push_back(']');
      return;
    }
    case JsonKind::Object: {
      const std::vector<Json::Member>& members = value.Members();
      out.push_back('{');
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out.push_back(',');
        if (indent >= 0) AppendIndent(out, indent, depth + 1);
        AppendEscaped(out, members[i].first);
        out += indent >= 0 ? ": " : ":";
        Dump(out, members[i].second, indent, depth + 1);
      }
      if (indent >= 0 && !members.empty()) AppendIndent(out, indent, depth);
      out.push_back('}');
      return;
    }
  }
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
  JsonParseResult result;
  try {
    JsonBuilder builder(true);
    if (Run(text, builder)) {
      result.value = builder.TakeResult();
    } else {
      result.error = builder.error().empty() ? "not well-formed JSON" : builder.error();
    }
  } catch (const std::bad_alloc&) {
    result.error = "out of memory while reading JSON";
  } catch (const std::exception& failure) {
    result.error = failure.what();
  }
  return result;
}

bool AcceptJson(std::string_view text) {
  try {
    JsonBuilder checker(false);
    return Run(text, checker);
  } catch (const std::exception&) {
    return false;
  }
}

std::string DumpJson(const Json& value, int indent) {
  std::string out;
  Dump(out, value, indent, 0);
  return out;
}

}  // namespace engine
