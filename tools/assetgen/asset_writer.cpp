#include "asset_writer.h"

#include "block_art.h"
#include "bmp_writer.h"
#include "chat_art.h"

std::vector<TAssetFile> GeneratePictures() {
  std::vector<TAssetFile> files;
  files.push_back({"Blocks.bmp", EncodeBmp(MakeBlocksSheet())});
  files.push_back({"Chat.bmp", EncodeBmp(MakeChatSheet())});
  return files;
}

std::vector<TAssetFile> GenerateSounds() {
  return {};
}

bool WriteAllAssets(const std::filesystem::path& outDir, std::string& error) {
  for (const auto& group : {GeneratePictures(), GenerateSounds()})
    for (const TAssetFile& file : group)
      if (!WriteBinaryFile(outDir / file.relativePath, file.bytes)) {
        error = "cannot write " + (outDir / file.relativePath).string();
        return false;
      }
  return true;
}
