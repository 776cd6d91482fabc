#pragma once

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets, shared by the libFuzzer programs and by the test that replays the
// saved corpus and every past finding with the ordinary build.
namespace brimvale::fuzz
{

// Starts Qt and libvips once; the conversion target also makes its scratch folder.
void Initialize(const char* argv0);

// Reads the bytes as a settings file's text.
int SettingsText(const uint8_t* data, size_t size);

// Writes the bytes to a file and converts it the way a batch converts one file, then checks what the
// conversion claims: a file it reports as written exists, is not empty and no temporary is left.
int ConvertBytes(const uint8_t* data, size_t size);

} // namespace brimvale::fuzz
