#pragma once

// Finding sound files in the assets folder and reading their length without decoding them.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::audio_files {

// assets/audio, the folder clips are loaded from.
std::filesystem::path Folder();

// The file for a clip name: "trigger" is assets/audio/trigger.ogg (or .wav); a name with an
// extension is taken as it is. Empty when no such file exists, or when the name would read outside
// the folder (absolute, "..", a link leading out).
std::filesystem::path Resolve(const std::string& name);

// Length in seconds read from the file's headers (the last Ogg page's granule position over the
// Vorbis sample rate, or the WAV data size), for when no mixer is open to decode it. Empty if the
// file is unreadable or not Ogg Vorbis or WAV.
std::optional<double> ProbeLength(const std::filesystem::path& file);

}  // namespace engine::audio_files
