/*
 * Builds every picture as an encoded bitmap and every sound as a WAV in memory, each paired with
 * its path under the program folder, then writes them out. Pictures come before sounds, and
 * writing stops at the first file that fails.
 */
#include "asset_writer.h"

#include "backgrounds.h"
#include "block_art.h"
#include "bmp_writer.h"
#include "chat_art.h"
#include "sound_set.h"
#include "title_art.h"

std::vector<TAssetFile> GeneratePictures() {
  std::vector<TAssetFile> files;
  files.push_back({"Blocks.bmp", EncodeBmp(MakeBlocksSheet())});
  files.push_back({"Chat.bmp", EncodeBmp(MakeChatSheet())});
  files.push_back({"text1.bmp", EncodeBmp(MakeTitleLettering())});
  files.push_back({"DIB/Menu.DIB", EncodeBmp(MakeMenuBackground())});
  files.push_back({"DIB/Back1.DIB", EncodeBmp(MakePlayBackground())});
  files.push_back({"DIB/Back2.dib", EncodeBmp(MakeFieldLayer())});
  files.push_back({"DIB/Record.DIB", EncodeBmp(MakeRecordBackground())});
  files.push_back({"DIB/title.DIB", EncodeBmp(MakeTitleBackground())});
  files.push_back({"DIB/back3.DIB", EncodeBmp(MakeAltPlayBackground())});
  return files;
}

std::vector<TAssetFile> GenerateSounds() {
  std::vector<TAssetFile> files;
  for (const TSoundEntry& entry : SoundList()) {
    TSignal signal = SynthesiseSound(entry.name);
    // Looped sounds are mastered with MasterLoop and the rest with MasterEffect; the signal is
    // moved in and not used again.
    const TPcmSound pcm =
        entry.looped ? MasterLoop(std::move(signal)) : MasterEffect(std::move(signal));
    files.push_back({"Sounds/" + entry.name + ".wav", EncodeWav(pcm)});
  }
  return files;
}

bool WriteAllAssets(const std::filesystem::path& outDir, std::string& error) {
  // The braced list builds both lists completely, pictures first, before any file is written;
  // after a failure, the files already written stay on disk.
  for (const auto& group : {GeneratePictures(), GenerateSounds()})
    for (const TAssetFile& file : group)
      if (!WriteBinaryFile(outDir / file.relativePath, file.bytes)) {
        error = "cannot write " + (outDir / file.relativePath).string();
        return false;
      }
  return true;
}
