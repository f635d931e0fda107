#pragma once

#include <cstdint>
#include <string>

namespace yomba {

// Why a table of `bytes` bytes will not be written at path, empty when it may: only a new name
// or a regular file (not a link to one), in a folder that is there and can be written, on a file
// system that holds files and has room for it. Says what stands there; asked before any work.
std::string tableTargetRefusal(const std::string& path, std::uint64_t bytes);

} // namespace yomba
