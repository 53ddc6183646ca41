/*
 * Packs values little-endian: PutU16 appends the low byte first, and PutU32 appends the low half
 * and then the high half, so 0x12345678 becomes 78 56 34 12. GetU16 and GetU32 read values back
 * and return 0 when the read would run past the end.
 */
#include "binary_file.h"

#include <fstream>
#include <system_error>

void PutU16(TBytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(TBytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, (v >> 16) & 0xFFFF);
}

uint32_t GetU16(const TBytes& in, size_t at) {
  if (at + 2 > in.size()) return 0;
  return in[at] | (in[at + 1] << 8);
}

uint32_t GetU32(const TBytes& in, size_t at) {
  if (at + 4 > in.size()) return 0;
  return GetU16(in, at) | (GetU16(in, at + 2) << 16);
}

bool WriteBinaryFile(const std::filesystem::path& path, const TBytes& bytes) {
  std::error_code ec;
  // A failure to create folders is ignored here; the open below then fails and reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // False if the write itself failed after a successful open.
  return static_cast<bool>(file);
}
