#pragma once

#include <filesystem>

#include "tests/playback/audio_fixtures.h"

namespace playback::fixtures {

// A tone file of the format and length, made on first use in a directory of
// this test run that is removed at exit.
const std::filesystem::path& SongFile(AudioFormat format, int duration_ms);

// MakeToneBurstFile's song of the format, made on first use like SongFile.
const std::filesystem::path& BurstFile(AudioFormat format);

// The directory SongFile writes to, for tests that make files of their own.
const std::filesystem::path& ScratchDir();

}  // namespace playback::fixtures
