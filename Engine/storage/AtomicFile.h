#pragma once
// Durable replacement of a whole file: the new contents appear complete or not at all.

#include <string>
#include <string_view>

namespace engine {

/// Writes `contents` to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder.
/// On failure `path` is left as it was, the temporary file is removed, and `error` says why.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

}  // namespace engine
