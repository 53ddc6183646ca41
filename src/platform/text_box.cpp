/*
 * Edits a UTF-8 string one whole character at a time, telling characters apart by their lead
 * bytes, so the limit counts characters and Backspace never splits one.
 */
#include "platform/text_box.h"

int TTextBox::CharCount(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void TTextBox::SetText(const std::string& t) {
  text_.clear();
  Insert(t);
}

void TTextBox::Insert(const std::string& utf8) {
  // Append whole characters only, up to the limit.
  size_t i = 0;
  while (i < utf8.size()) {
    if (maxLength_ > 0 && CharCount(text_) >= maxLength_) break;
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    // A sequence cut short at the end of the input is dropped.
    if (i + len > utf8.size()) break;
    text_.append(utf8, i, len);
    i += len;
  }
}

void TTextBox::Backspace() {
  if (text_.empty()) return;
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
}
