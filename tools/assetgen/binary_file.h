// Little-endian byte packing and whole-file writing shared by the picture and sound writers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

using TBytes = std::vector<uint8_t>;

void PutU16(TBytes& out, uint32_t v);
void PutU32(TBytes& out, uint32_t v);
uint32_t GetU16(const TBytes& in, size_t at);
uint32_t GetU32(const TBytes& in, size_t at);

// Writes the bytes to path, creating missing parent folders; false on failure.
bool WriteBinaryFile(const std::filesystem::path& path, const TBytes& bytes);
