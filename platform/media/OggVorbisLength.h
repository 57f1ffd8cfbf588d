#pragma once
// The length of an Ogg Vorbis file from its pages alone, without decoding any sound: the sample
// rate of its identification header and the sample position of its last page. Opening the file
// with the mixer to ask gives the same figure but sets up a whole decoder per clip, which a
// scene with a folder of voices pays for every clip at once.

#include <cstdint>
#include <string>
#include <string_view>

namespace Mirel {

/// How far from the end of a file its last page starts at most (a page holds at most 255
/// segments of 255 bytes, plus its header), with room to spare.
inline constexpr std::size_t kOggTailBytes = std::size_t(128) << 10;

/// Seconds of sound in the Ogg Vorbis file at `path`. False with `error` set when the file is
/// missing, is not Ogg Vorbis, or has no intact page after its first one to tell its length.
bool ReadOggVorbisLength(const std::string& path, double& seconds, std::string& error);

/// The same from the file's first bytes (its first page) and its last kOggTailBytes bytes (or
/// all of it when it is shorter; `tailOffset` is where `tail` starts in the file).
bool ParseOggVorbisLength(std::string_view head, std::string_view tail, std::uint64_t tailOffset, double& seconds,
                          std::string& error);

/// The checksum of an Ogg page (CRC-32, polynomial 0x04C11DB7, not reflected), computed with the
/// page's own checksum field taken as zero.
std::uint32_t OggPageChecksum(std::string_view page);

}  // namespace Mirel
