/*
 * Converts between CP932 and UTF-8 with iconv through a 256-byte output buffer, turning each
 * undecodable sequence into '?' rather than failing.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {
std::string Convert(const char* to, const char* from, const std::string& in, size_t badUnit) {
  iconv_t cd = iconv_open(to, from);
  // If iconv lacks either encoding, the input comes back unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  std::string out;
  char buf[256];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r == static_cast<size_t>(-1)) {
      // E2BIG only means the buffer filled; its bytes are already appended, so conversion just
      // goes on.
      if (errno == E2BIG) continue;
      // An invalid or incomplete sequence: skip one unit and mark it.
      size_t skip = 1;
      if (badUnit > 1) {
        unsigned char c = static_cast<unsigned char>(*src);
        // For UTF-8 input the lead byte gives the length to skip, e.g. 0xE3 skips 3 bytes; CP932
        // input skips one byte.
        skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      }
      skip = std::min(skip, left);
      src += skip;
      left -= skip;
      out += '?';
      // Resets the converter's shift state after the skip.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}
}  // namespace

std::string SjisToUtf8(const std::string& sjis) {
  return Convert("UTF-8", "CP932", sjis, 1);
}
std::string Utf8ToSjis(const std::string& utf8) {
  return Convert("CP932", "UTF-8", utf8, 4);
}
