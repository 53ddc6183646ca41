// A minimal JSON writer for the headless runner's state print.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TJsonWriter {
 public:
  TJsonWriter& BeginObject(const char* key = nullptr);
  TJsonWriter& EndObject();
  TJsonWriter& BeginArray(const char* key = nullptr);
  TJsonWriter& EndArray();
  TJsonWriter& Value(const char* key, long long v);
  TJsonWriter& Value(const char* key, double v);
  TJsonWriter& Value(const char* key, bool v);
  TJsonWriter& Value(const char* key, const std::string& v);
  // Without this overload a string literal would convert to bool and pick the bool overload over
  // the std::string one.
  TJsonWriter& Value(const char* key, const char* v) { return Value(key, std::string(v)); }
  // An array of numbers on one line.
  template <typename T>
  TJsonWriter& Numbers(const char* key, const T* data, size_t n) {
    BeginArray(key);
    // Every element is cast to long long, so floating values lose their fraction.
    for (size_t i = 0; i < n; ++i) Value(nullptr, static_cast<long long>(data[i]));
    return EndArray();
  }
  const std::string& Text() const { return out_; }

 private:
  void Key(const char* key);
  std::string out_;
  // One entry per open object or array, true until it gets its first element.
  std::vector<bool> first_;
};

std::string JsonEscape(const std::string& s);
