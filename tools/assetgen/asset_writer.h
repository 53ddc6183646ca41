// Writes every picture and sound the game loads into one program folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Each generated file with its path relative to the program folder.
struct TAssetFile {
  std::string relativePath;
  std::vector<uint8_t> bytes;
};

std::vector<TAssetFile> GeneratePictures();
std::vector<TAssetFile> GenerateSounds();

// Writes all assets under outDir; on failure returns false and names the file in error.
bool WriteAllAssets(const std::filesystem::path& outDir, std::string& error);
