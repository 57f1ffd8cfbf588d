#pragma once
// MD5 (RFC 1321): the digest behind the text table's hashes.

#include <array>
#include <cstdint>
#include <string_view>

namespace Vellum {

/// The 16-byte MD5 digest of `data`.
std::array<std::uint8_t, 16> Md5(std::string_view data) noexcept;

}  // namespace Vellum
