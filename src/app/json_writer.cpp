/*
 * Appends JSON text to one string as calls arrive. A stack holds, for each open object or array,
 * whether it still has no element, so each Key call knows whether a comma is due. Begin and End
 * calls must pair, and a null key writes a bare value, as inside arrays.
 */
#include "app/json_writer.h"

#include <cstdio>

std::string JsonEscape(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void TJsonWriter::Key(const char* key) {
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
  if (key) out_ += JsonEscape(key) + ':';
}

TJsonWriter& TJsonWriter::BeginObject(const char* key) {
  Key(key);
  out_ += '{';
  first_.push_back(true);
  return *this;
}
TJsonWriter& TJsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
  return *this;
}
TJsonWriter& TJsonWriter::BeginArray(const char* key) {
  Key(key);
  out_ += '[';
  first_.push_back(true);
  return *this;
}
TJsonWriter& TJsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
  return *this;
}
TJsonWriter& TJsonWriter::Value(const char* key, long long v) {
  Key(key);
  out_ += std::to_string(v);
  return *this;
}
TJsonWriter& TJsonWriter::Value(const char* key, double v) {
  Key(key);
  char buf[64];
  // Seventeen significant digits let a double be read back exactly.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  out_ += buf;
  return *this;
}
TJsonWriter& TJsonWriter::Value(const char* key, bool v) {
  Key(key);
  out_ += v ? "true" : "false";
  return *this;
}
TJsonWriter& TJsonWriter::Value(const char* key, const std::string& v) {
  Key(key);
  out_ += JsonEscape(v);
  return *this;
}
